/*
 * Counts a delay down by the time each update passes in, and clears the running state before
 * calling the action, so the action may call Start again.
 */
#include "mediation/executor/delay_task.h"

#include "engine/core/time.h"

namespace Zeltor::Mediation {

void DelayTask::Start() {
    isActive = true;
    time = delay;
}

void DelayTask::Stop(bool complete) {
    time = 0;
    isActive = false;
    if (complete && onComplete) onComplete();
}

void DelayTask::Update(float deltaTime) {
    if (!isActive) return;
    if (Engine::Time::HasReached(0, time)) {
        Stop(true);
    } else {
        time -= deltaTime;
    }
}

}  // namespace Zeltor::Mediation
