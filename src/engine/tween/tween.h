#pragma once

#include <functional>
#include <memory>

#include "engine/core/curve.h"
#include "engine/core/delegate.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"

namespace Engine {

enum class LoopType { Restart, BackAndForth, Incremental };

/// What a tween does once its delay is over.
struct Motion {
    /// Puts the target at this fraction of the way; past 1 in incremental loops.
    std::function<void(float fraction)> apply;
    /// How far the way is, for tweens that run at a speed.
    float distance = 0;
};

namespace Internal {
struct TweenRun;
void StepTweens();
}  // namespace Internal

/// A handle to a running tween; it ignores every call once that has ended. A tween first moves in the tween step that
/// follows its creation, runs on game time, eases with `OutQuad`, and ends quietly when its owner is destroyed.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// `begin` runs when the delay is over, so that the motion starts from what the target holds then.
    static Tween Start(const Object& owner, float seconds, std::function<Motion()> begin);

    Tween Ease(Engine::Ease ease) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// The number of plays in all; negative means for ever.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The duration that was given is a speed, in units a second.
    Tween SpeedBased(bool value = true) const;
    /// Ignores the time scale.
    Tween RealTime(bool value = true) const;

    /// After every step. A callback is skipped when its own owner is gone.
    template <class Owner, class Function>
    Tween OnStep(Owner* owner, Function function) const {
        return SetOnStep({owner, std::move(function)});
    }
    template <class Owner, class Function>
    Tween OnComplete(Owner* owner, Function function) const {
        return SetOnComplete({owner, std::move(function)});
    }

    bool IsActive() const;
    /// Ends it where it is, without its completion callback.
    void Kill() const;
    /// Jumps to the end and runs the completion callback. One that loops for ever has no end and is only killed.
    void Complete() const;

private:
    Tween SetOnStep(Delegate<> callback) const;
    Tween SetOnComplete(Delegate<> callback) const;
    template <class Field, class Value>
    Tween Set(Field field, Value value) const;

    std::weak_ptr<Internal::TweenRun> run;
};

/// Calls `action` after this much game time, or real time with `.RealTime()`.
template <class Owner, class Function>
Tween DelayedCall(Owner* owner, float seconds, Function action) {
    return Tween::Start(*owner, seconds, [] { return Motion{}; }).OnComplete(owner, std::move(action));
}

/// Hands `apply` the values from `from` to `to`.
Tween TweenValue(const Object& owner, float from, float to, float seconds, std::function<void(float)> apply);

/// Moves the property that `get` reads and `set` writes to `to`. Any type that `Lerp` takes will do.
template <class T, class Get, class Set>
Tween TweenProperty(const Object& owner, Get get, Set set, T to, float seconds) {
    return Tween::Start(owner, seconds, [=] {
        const T from = get();
        float distance = 1;
        if constexpr (std::is_same_v<T, float> || std::is_same_v<T, Vec2>) distance = glm::distance(from, to);
        return Motion{[=](float fraction) { set(fraction == 1 ? to : Lerp(from, to, fraction)); }, distance};
    });
}

}  // namespace Engine
