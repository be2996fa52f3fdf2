/*
 * Drives countdowns and stopwatches with a single tween whose value is the time in seconds. The
 * `TimeSpan` overloads wrap their callback and pass on to the `float` ones, which all go through
 * `Run`.
 */
#include "base/components/timer.h"

#include <cmath>

namespace Zeltor::Base {
namespace {

Timer::OnSeconds InWholeSeconds(Timer::OnSpan onUpdate) {
    if (!onUpdate) return nullptr;
    return [onUpdate = std::move(onUpdate)](float seconds) {
        // Truncated, so 2.9 seconds is reported as 2.
        onUpdate(Engine::TimeSpan::FromSeconds(std::trunc(seconds)));
    };
}

}  // namespace

void Timer::Countdown(Engine::TimeSpan duration, OnSpan onUpdate, Engine::Action onComplete, bool ignoreTimescale) {
    Countdown(static_cast<float>(duration.TotalSeconds()), InWholeSeconds(std::move(onUpdate)), std::move(onComplete),
              ignoreTimescale);
}

void Timer::Countdown(float duration, OnSeconds onUpdate, Engine::Action onComplete, bool ignoreTimescale) {
    // A negative duration becomes 0, since `Run` would otherwise count upwards from it.
    Run(std::max(duration, 0.0F), 0, std::move(onUpdate), ignoreTimescale).OnComplete(this, std::move(onComplete));
}

void Timer::Tick(OnSpan onUpdate, bool ignoreTimescale) {
    Tick(InWholeSeconds(std::move(onUpdate)), ignoreTimescale);
}

void Timer::Tick(OnSeconds onUpdate, bool ignoreTimescale) {
    // Each loop adds to the last, so the value runs from 0 to 1, then from 1 to 2.
    Run(0, 1, std::move(onUpdate), ignoreTimescale).Loops(Engine::Tween::kForever, Engine::LoopType::Incremental);
}

Engine::Tween Timer::Run(float from, float to, OnSeconds onUpdate, bool ignoreTimescale) {
    Stop();
    if (!onUpdate) onUpdate = [](float) {};
    // The length equals the distance, which with linear easing makes the value move by one per
    // second.
    tween = Engine::TweenValue(*this, from, to, std::abs(to - from), std::move(onUpdate));
    return tween.Ease(Engine::Ease::Linear).RealTime(ignoreTimescale);
}

void Timer::OnDisable() {
    if (stopOnDisable) Stop();
}

}  // namespace Zeltor::Base
