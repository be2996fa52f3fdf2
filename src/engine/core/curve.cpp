/*
 * Finds the first key later than the given time and blends towards it from the key before.
 */
#include "engine/core/curve.h"

#include <algorithm>

#include "engine/core/math.h"

namespace Engine {

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end()) return before.value;
    // Here before.time <= time < after->time, so the divisor is above zero, even where other keys
    // share a time.
    return Lerp(before.value, after->value, (time - before.time) / (after->time - before.time));
}

}  // namespace Engine
