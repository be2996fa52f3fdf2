/*
 * Keeps the timers of all components in one global deque and calls those that are due. Starting
 * appends, cancelling only clears the owner, and `RunTimers` removes the cleared entries after its
 * loop, so nothing moves while an action runs.
 */
#include "engine/scene/timers.h"

#include <deque>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

struct Timer {
    /// Null once it has ended.
    Ref<Component> owner;
    std::string name;
    Action action;
    double deadline;
    float repeatSeconds;
};

struct Timers {
    /// A deque keeps a running timer in place while its action starts others.
    std::deque<Timer> all;
};

}  // namespace

void Component::StartTimer(std::string name, Action action, float delaySeconds, float repeatSeconds) {
    const double deadline = Time::GameSeconds() + delaySeconds;
    Global<Timers>().all.push_back({this, std::move(name), std::move(action), deadline, repeatSeconds});
}

void Component::CancelTimers(const std::string& name) {
    for (Timer& timer : Global<Timers>().all) {
        if (timer.owner == this && timer.name == name) timer.owner = nullptr;
    }
}

void Internal::RunTimers() {
    auto& timers = Global<Timers>().all;
    // The count is taken beforehand, so a timer started by an action waits for the next run even
    // if its delay is zero.
    for (std::size_t i = 0, count = timers.size(); i < count; ++i) {
        Timer& timer = timers[i];
        if (!timer.owner || !Time::HasReached(Time::GameSeconds(), timer.deadline)) continue;
        // Counts on from the old deadline, not from now, so lateness doesn't add up: due at 2.0,
        // repeated every 0.5 and run at 2.1, it is next due at 2.5.
        timer.deadline += timer.repeatSeconds;
        if (timer.repeatSeconds <= 0) timer.owner = nullptr;
        Guarded(timer.action);
    }
    std::erase_if(timers, [](const Timer& timer) { return !timer.owner; });
}

}  // namespace Engine
