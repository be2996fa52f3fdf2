#pragma once

#include <utility>

#include "engine/core/delegate.h"

namespace Zeltor::Mediation {

/// A countdown that fires once, one update after it has reached zero.
class DelayTask {
public:
    DelayTask(float delay, Engine::Action onComplete) : delay(delay), onComplete(std::move(onComplete)) {}

    void Start();
    void Pause() { isActive = false; }
    void Resume() { isActive = true; }
    void Stop(bool complete);
    void Update(float deltaTime);

private:
    float delay;
    Engine::Action onComplete;
    bool isActive = false;
    double time = 0;
};

}  // namespace Zeltor::Mediation
