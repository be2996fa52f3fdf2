#pragma once

#include "engine/core/math.h"

namespace Engine {

/// Indexes a `Vec2`.
enum Axis { kHorizontal = 0, kVertical = 1 };

// clang-format off
enum class Align {
    TopLeft,    Top,    TopRight,
    Left,       Centre, Right,
    BottomLeft, Bottom, BottomRight,
};
// clang-format on

/// How much of the spare room lies to the left of what is aligned, and how much above it.
inline Vec2 AlignFractions(Align align) {
    const int index = static_cast<int>(align);
    return Vec2(index % 3, index / 3) * 0.5F;
}

}  // namespace Engine
