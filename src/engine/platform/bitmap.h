#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// Rows from the top, four bytes a pixel: red, green and blue premultiplied, then alpha.
struct Bitmap {
    Vec2i size;
    std::vector<std::uint8_t> pixels;
};

}  // namespace Engine
