/*
 * Lets tests match points within a tolerance and read them as coordinates when a match fails.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/core/math.h"

namespace glm {

// GoogleTest finds this by argument-dependent lookup, so it has to be in the namespace of the type
// it prints.
inline void PrintTo(const vec2& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

}  // namespace glm

namespace Testing {

/// `EXPECT_THAT(point, Near(3, 4))`.
inline testing::Matcher<Engine::Vec2> Near(float x, float y, float tolerance = 0.01F) {
    // Each axis is judged alone: (3.009, 4.009) still matches `Near(3, 4)`.
    return testing::AllOf(testing::Field("x", &Engine::Vec2::x, testing::FloatNear(x, tolerance)),
                          testing::Field("y", &Engine::Vec2::y, testing::FloatNear(y, tolerance)));
}

inline testing::Matcher<Engine::Vec2> Near(Engine::Vec2 point, float tolerance = 0.01F) {
    return Near(point.x, point.y, tolerance);
}

}  // namespace Testing
