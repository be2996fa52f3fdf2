#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Zeltor::Base {

/// One countdown or stopwatch at a time: a new one replaces the running one without completing it.
/// Callbacks may be left empty. Those that take a `TimeSpan` get whole seconds.
class Timer : public Engine::Component {
public:
    using OnSpan = std::function<void(Engine::TimeSpan)>;
    using OnSeconds = std::function<void(float)>;

    bool stopOnDisable = false;

    void Countdown(Engine::TimeSpan duration, OnSpan onUpdate, Engine::Action onComplete, bool ignoreTimescale);
    void Countdown(float duration, OnSeconds onUpdate, Engine::Action onComplete, bool ignoreTimescale);
    void Tick(OnSpan onUpdate, bool ignoreTimescale);
    void Tick(OnSeconds onUpdate, bool ignoreTimescale);
    void Stop() { tween.Kill(); }

protected:
    void OnDisable() override;

private:
    Engine::Tween Run(float from, float to, OnSeconds onUpdate, bool ignoreTimescale);

    Engine::Tween tween;
};

}  // namespace Zeltor::Base
