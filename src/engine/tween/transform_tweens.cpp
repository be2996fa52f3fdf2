/*
 * Builds the tweens that move, size, scale and rotate transforms. Plain moves pass a getter and a
 * setter to `TweenProperty`, while punches and shakes first work out a list of offsets, which
 * `Wobble` then plays around the rest value. The lambdas hold the target by reference and depend
 * on it also being the tween's owner, because a run is no longer stepped once its owner is gone.
 */
#include "engine/tween/transform_tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/random.h"

namespace Engine {
namespace {

/// A property of a transform. Angles travel in x, so that one set of motions serves them too.
struct Property {
    std::function<Vec2()> get;
    std::function<void(Vec2)> set;
};

Property LocalPositionOf(Transform& target) {
    return {[&target] { return target.LocalPosition(); }, [&target](Vec2 value) { target.SetLocalPosition(value); }};
}

Property ScaleOf(Transform& target) {
    return {[&target] { return target.LocalScale(); }, [&target](Vec2 value) { target.SetLocalScale(value); }};
}

Property RotationOf(Transform& target) {
    // The y part is only filler: it is 0 on reading and ignored on writing.
    return {[&target] { return Vec2(target.LocalRotation(), 0); },
            [&target](Vec2 value) { target.SetLocalRotation(value.x); }};
}

Property AnchoredPositionOf(RectTransform& target) {
    return {[&target] { return target.AnchoredPosition(); },
            [&target](Vec2 value) { target.SetAnchoredPosition(value); }};
}

Property Snapped(Property property, bool snapping) {
    // Only what is written gets rounded. The motion still works from its unrounded start and end,
    // so rounding errors do not add up. The old setter is copied into the lambda before the new
    // one replaces it.
    if (snapping) property.set = [set = property.set](Vec2 value) { set(glm::round(value)); };
    return property;
}

Tween TweenTo(const Transform& owner, const Property& property, Vec2 to, float seconds) {
    return TweenProperty(owner, property.get, property.set, to, seconds);
}

/// Leaves the rest value, visits each of these offsets from it in turn, and returns.
Tween Wobble(const Transform& owner, const Property& property, std::vector<Vec2> stops, float seconds) {
    // A zero offset at each end makes the path start and finish at rest. It also guarantees two
    // stops, which the `size() - 2` below needs.
    stops.insert(stops.begin(), Vec2{});
    stops.emplace_back();
    const auto begin = [property, stops] {
        // The rest value is read when the motion begins, after any delay, and stays fixed for all
        // loops.
        const auto apply = [set = property.set, stops, rest = property.get()](float fraction) {
            // Five stops make four legs, so a fraction of 0.6 gives 2.4: leg 2, with 0.4 of it
            // done.
            const float along = Clamp01(fraction) * static_cast<float>(stops.size() - 1);
            // At fraction 1 the product equals the number of legs. The limit keeps `leg + 1`
            // inside the list, and the last leg is then shown as complete.
            const auto leg = std::min(static_cast<std::size_t>(along), stops.size() - 2);
            const float withinLeg = Evaluate(Ease::InOutSine, along - static_cast<float>(leg));
            set(rest + Lerp(stops[leg], stops[leg + 1], withinLeg));
        };
        return Motion{apply, 1};
    };
    // Each leg is eased on its own, so the whole runs evenly; the default `OutQuad` would rush the
    // first swings and drag out the last.
    return Tween::Start(owner, seconds, begin).Ease(Ease::Linear);
}

int StopCount(int vibrato, float seconds) {
    // Counts the stops between the two rests. At 10 a second for 0.5 seconds that is 4 stops,
    // hence 5 legs. Short tweens still get one stop, so that they move at all.
    return std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
}

float Fading(int stop, int count) {
    // Falls in even steps but does not reach 0: four stops get 1, 0.75, 0.5 and 0.25.
    return 1 - static_cast<float>(stop) / static_cast<float>(count);
}

Tween PunchProperty(const Transform& owner, const Property& property, Vec2 by, float seconds, Punch punch) {
    std::vector<Vec2> stops;
    for (int i = 0, count = StopCount(punch.vibrato, seconds); i < count; ++i) {
        // Even stops go out the full way and odd ones swing back by the elasticity. Four stops at
        // elasticity 1 give 1, -0.75, 0.5 and -0.25 times `by`; at elasticity 0 the odd ones only
        // return to rest.
        stops.push_back(by * Fading(i, count) * (i % 2 == 0 ? 1 : -Clamp01(punch.elasticity)));
    }
    return Wobble(owner, property, std::move(stops), seconds);
}

Tween ShakeProperty(const Transform& owner, const Property& property, Vec2 strength, float seconds, Shake shake) {
    std::vector<Vec2> stops;
    // The random path is drawn here, when the tween is created, so every loop repeats the same
    // jerks.
    float degrees = Random::Float(0, 360);
    for (int i = 0, count = StopCount(shake.vibrato, seconds); i < count; ++i) {
        // The strength scales each axis by itself. Rotation passes 0 for y, so there only the x
        // part of the direction counts.
        stops.push_back(Direction(degrees) * strength * (shake.fadeOut ? Fading(i, count) : 1));
        // Half a turn points straight back, and the random part strays from that to either side.
        degrees += 180 + Random::Float(-shake.randomness, shake.randomness);
    }
    return Wobble(owner, property, std::move(stops), seconds);
}

}  // namespace

Tween MoveTo(Transform& target, Vec2 worldPosition, float seconds) {
    const Property position{[&target] { return target.Position(); },
                            [&target](Vec2 value) { target.SetPosition(value); }};
    return TweenTo(target, position, worldPosition, seconds);
}

Tween MoveYTo(Transform& target, float worldY, float seconds) {
    const auto get = [&target] { return target.Position().y; };
    // Takes x afresh at every step, so that something else can move the target sideways meanwhile.
    const auto set = [&target](float y) { target.SetPosition({target.Position().x, y}); };
    return TweenProperty(target, get, set, worldY, seconds);
}

Tween LocalMoveTo(Transform& target, Vec2 localPosition, float seconds) {
    return TweenTo(target, LocalPositionOf(target), localPosition, seconds);
}

Tween AnchoredMoveTo(RectTransform& target, Vec2 anchoredPosition, float seconds) {
    return TweenTo(target, AnchoredPositionOf(target), anchoredPosition, seconds);
}

Tween SizeDeltaTo(RectTransform& target, Vec2 sizeDelta, float seconds, bool snapping) {
    const Property size{[&target] { return target.SizeDelta(); },
                        [&target](Vec2 value) { target.SetSizeDelta(value); }};
    return TweenTo(target, Snapped(size, snapping), sizeDelta, seconds);
}

Tween ScaleTo(Transform& target, Vec2 scale, float seconds) {
    return TweenTo(target, ScaleOf(target), scale, seconds);
}

Tween ScaleTo(Transform& target, float scale, float seconds) {
    return ScaleTo(target, {scale, scale}, seconds);
}

Tween LocalRotateTo(Transform& target, float degrees, float seconds, RotateMode mode) {
    return Tween::Start(target, seconds, [&target, degrees, mode] {
        // The start angle is read once the delay is over, and the turn is settled from it. From
        // 350 to 10 degrees, `Fast` turns by 20 and `FastBeyond360` by -340, while the two add
        // modes turn by 10.
        const float from = target.LocalRotation();
        float turn = degrees;
        if (mode == RotateMode::Fast) turn = DeltaAngle(from, degrees);
        if (mode == RotateMode::FastBeyond360) turn = degrees - from;
        return Motion{[&target, from, turn](float fraction) { target.SetLocalRotation(from + turn * fraction); },
                      std::abs(turn)};
    });
}

Tween PunchAnchoredPosition(RectTransform& target, Vec2 by, float seconds, Punch punch, bool snapping) {
    // Snapping applies to the rest value plus the offset, not to the offset alone.
    return PunchProperty(target, Snapped(AnchoredPositionOf(target), snapping), by, seconds, punch);
}

Tween PunchRotation(Transform& target, float degrees, float seconds, Punch punch) {
    return PunchProperty(target, RotationOf(target), {degrees, 0}, seconds, punch);
}

Tween PunchScale(Transform& target, Vec2 by, float seconds, Punch punch) {
    return PunchProperty(target, ScaleOf(target), by, seconds, punch);
}

Tween ShakePosition(Transform& target, Vec2 strength, float seconds, Shake shake) {
    return ShakeProperty(target, LocalPositionOf(target), strength, seconds, shake);
}

Tween ShakeRotation(Transform& target, float degrees, float seconds, Shake shake) {
    return ShakeProperty(target, RotationOf(target), {degrees, 0}, seconds, shake);
}

Tween ShakeScale(Transform& target, Vec2 strength, float seconds, Shake shake) {
    return ShakeProperty(target, ScaleOf(target), strength, seconds, shake);
}

}  // namespace Engine
