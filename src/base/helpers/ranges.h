/*
 * Draws random values between two ends, interpolates between them by a ratio limited to 0 to 1,
 * and maps a value linearly from one span to another.
 */
#pragma once

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace Zeltor::Base::Helper {

/// Both ends belong to the range.
struct RangeIntValue {
    int startValue = 0;
    int endValue = 0;

    // Int leaves out its upper bound, so the 1 added here lets endValue be drawn too.
    int GetRandomValue() const { return Engine::Random::Int(startValue, endValue + 1); }
};

struct RangeFloatValue {
    float startValue = 0;
    float endValue = 0;

    float GetRandomValue() const { return Engine::Random::Float(startValue, endValue); }
    float GetRatioValue(float ratio) const { return Engine::Lerp(startValue, endValue, Engine::Clamp01(ratio)); }
};

namespace MathHelper {

/// Not clamped.
constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    // The first span must not be empty, as its length is the divisor. 5 from 0 to 10 becomes 150
    // in 100 to 200.
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace MathHelper
}  // namespace Zeltor::Base::Helper
