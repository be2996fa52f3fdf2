#include "sdk/actions/periodic_actions.h"

#include "sdk/core/v_time.h"

namespace Vantor {

PeriodicAction::PeriodicAction(Wrapped action, Engine::TimeSpan timeSpan)
    : EndAction(std::move(action)), periodTicks(timeSpan.ticks), invokableTime(VTime::NanoTime()) {}

void PeriodicAction::Cancel() {
    cancel = true;
    EndAction::Cancel();
}

bool PeriodicAction::CanInvoke() const {
    return invokableTime <= VTime::NanoTime() && BaseAction->CanInvoke();
}

void PeriodicAction::ScheduleNextRun() {
    invokableTime = VTime::NanoTimeAfter(TimeSpan());
    Schedule();
}

void RepeatAction::Invoke() {
    if (IsCancelled()) return;
    BaseAction->Invoke();
    ScheduleNextRun();
}

void ScheduleAction::Invoke() {
    if (IsCancelled()) return;
    ScheduleNextRun();
    BaseAction->Invoke();
}

}  // namespace Vantor
