/*
 * Turns progress into an eased fraction. `Evaluate` pins both ends, answers the plain cases itself
 * and looks the rest up in a table with one curve a family, from which it derives the other forms.
 * Nothing here keeps state.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
    const auto hop = [t](float centre, float floor) { return 7.5625F * (t - centre) * (t - centre) + floor; };
    if (t < 1 / 2.75F) return hop(0, 0);
    if (t < 2 / 2.75F) return hop(1.5F / 2.75F, 0.75F);
    if (t < 2.5F / 2.75F) return hop(2.25F / 2.75F, 0.9375F);
    return hop(2.625F / 2.75F, 0.984375F);
}

/// The "In" form of each family, in the order of the enumeration; the other two forms are its mirror images.
constexpr float (*kFamilies[])(float) = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3F); },
    [](float t) { return t * t * (2.70158F * t - 1.70158F); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

}  // namespace

float Evaluate(Ease ease, float progress) {
    // The ends are exact because a curve need not be: the `InExpo` formula gives 2^-10 at 0.
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    if (ease == Ease::Linear || ease == Ease::Custom) return progress;
    // A triangle wave: it reaches 1 at a third, is back at 0 at two thirds and ends on 1.
    if (ease == Ease::Flash) return std::abs(std::remainder(3 * progress, 2.0F));

    // Relies on three consecutive enumerators a family: `OutCubic` has index 7, so 7 / 3 picks row
    // 2 and 7 % 3 the out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = kFamilies[index / 3];
    switch (index % 3) {
        case 0: return in(progress);
        case 1: return 1 - in(1 - progress);
        default: return progress < 0.5F ? in(2 * progress) / 2 : 1 - in(2 - 2 * progress) / 2;
    }
}

}  // namespace Engine
