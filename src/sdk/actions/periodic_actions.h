#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/date_time.h"
#include "sdk/actions/v_action.h"

namespace Vantor {

/// Due at once, and again after every run until it is cancelled, also after a run that failed.
class PeriodicAction : public EndAction {
public:
    PeriodicAction(Wrapped action, Engine::TimeSpan timeSpan);

    Engine::TimeSpan TimeSpan() const { return {periodTicks}; }
    /// A run whose time is already set keeps it.
    void SetTimeSpan(Engine::TimeSpan value) { periodTicks = value.ticks; }

    void Cancel() override;
    bool CanInvoke() const override;

protected:
    bool IsCancelled() const { return cancel; }
    void ScheduleNextRun();

private:
    std::atomic<std::int64_t> periodTicks;
    /// On the clock of `VTime::NanoTime`, which the player cannot set.
    std::atomic<std::int64_t> invokableTime;
    std::atomic<bool> cancel = false;
};

/// Counts its period from the end of a run, so runs never overlap.
class RepeatAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;

    void Invoke() override;
};

/// Counts its period from the start of a run, so a slow run may overlap the next.
class ScheduleAction : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;

    void Invoke() override;
};

}  // namespace Vantor
