#pragma once

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Engine {

// Each of these belongs to the transform that it moves. Snapping rounds every step to whole units.

Tween MoveTo(Transform& target, Vec2 worldPosition, float seconds);
Tween MoveYTo(Transform& target, float worldY, float seconds);
Tween LocalMoveTo(Transform& target, Vec2 localPosition, float seconds);
Tween AnchoredMoveTo(RectTransform& target, Vec2 anchoredPosition, float seconds);
Tween SizeDeltaTo(RectTransform& target, Vec2 sizeDelta, float seconds, bool snapping = false);
Tween ScaleTo(Transform& target, Vec2 scale, float seconds);
Tween ScaleTo(Transform& target, float scale, float seconds);

enum class RotateMode {
    /// The shortest way to the angle.
    Fast,
    /// All the way to the angle, full turns included.
    FastBeyond360,
    // By the angle. On a flat screen the two axes are the same one.
    WorldAxisAdd,
    LocalAxisAdd,
};

Tween LocalRotateTo(Transform& target, float degrees, float seconds, RotateMode mode = RotateMode::Fast);

/// Swings out and back, ever less, and ends where it began.
struct Punch {
    /// Swings a second.
    int vibrato = 10;
    /// How far a swing back passes the rest value, 0 to 1.
    float elasticity = 1;
};

Tween PunchAnchoredPosition(RectTransform& target, Vec2 by, float seconds, Punch punch = {}, bool snapping = false);
Tween PunchRotation(Transform& target, float degrees, float seconds, Punch punch = {});
Tween PunchScale(Transform& target, Vec2 by, float seconds, Punch punch = {});

/// Jerks from side to side and ends where it began.
struct Shake {
    /// Jerks a second.
    int vibrato = 10;
    /// By how many degrees a jerk may stray from the way straight back.
    float randomness = 90;
    bool fadeOut = true;
};

Tween ShakePosition(Transform& target, Vec2 strength, float seconds, Shake shake = {});
Tween ShakeRotation(Transform& target, float degrees, float seconds, Shake shake = {});
Tween ShakeScale(Transform& target, Vec2 strength, float seconds, Shake shake = {});

}  // namespace Engine
