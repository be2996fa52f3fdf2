/*
 * Holds the pixel grid, colour conversions and rectangle that the drawing code shares. An image is
 * a grid of packed pixels; effects unpack them to float colours, blend, and pack them again.
 * Colours stay premultiplied on the whole way, and only the savers undo that.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <cairo.h>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "bake/core/files.h"

namespace Bake {

/// Cells in rows from the top left.
template <class Cell>
struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    // Cells start as zero unless a fill is given, which for an image means fully clear.
    Grid(int width, int height, Cell fill = {}) : width(width), height(height), cells(width * height, fill) {}

    glm::vec2 Size() const { return glm::vec2(width, height); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    // Unchecked: the caller must keep within the grid. In a grid 10 wide, (3, 2) is cell 23.
    Cell& At(int x, int y) { return cells[y * width + x]; }
    const Cell& At(int x, int y) const { return cells[y * width + x]; }
    // Cells beyond the border repeat the border, so filters need no special case there. The grid
    // must not be empty, as there is no cell to clamp to.
    const Cell& Nearest(int x, int y) const { return At(std::clamp(x, 0, width - 1), std::clamp(y, 0, height - 1)); }

    template <class Visit>
    void ForEach(Visit visit) const {
        // Goes row by row from the top left, an order that the sweeps of DistanceTo depend on.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) visit(x, y);
        }
    }
};

/// Premultiplied ARGB, as cairo draws it.
using Image = Grid<std::uint32_t>;

/// Premultiplied red, green, blue and alpha from 0 to 1.
using Colour = glm::vec4;

inline Colour Unpack(std::uint32_t pixel) {
    return Colour(pixel >> 16 & 255, pixel >> 8 & 255, pixel & 255, pixel >> 24) * (1 / 255.0f);
}

inline std::uint32_t Pack(Colour colour) {
    // Adding a half rounds to the nearest step: 0.5 becomes 128. Values out of range are clamped
    // instead of spilling into the next channel.
    auto byte = [](float value) { return static_cast<std::uint32_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return byte(colour.a) << 24 | byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
}

inline float Alpha(std::uint32_t pixel) {
    return (pixel >> 24) / 255.0f;
}

struct Rect {
    glm::vec2 corner;  ///< Top left.
    glm::vec2 size;

    glm::vec2 Centre() const { return corner + size / 2.0f; }
    // Includes all four edges, unlike Grid's Contains, which leaves out the far ones.
    bool Contains(glm::vec2 point) const {
        return point.x >= corner.x && point.y >= corner.y && point.x <= corner.x + size.x &&
               point.y <= corner.y + size.y;
    }
};

/// Draws on an image, which must outlive it.
using Canvas = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
Canvas DrawOn(Image& image);

/// Draws `image` stretched over `place`.
void Paint(const Canvas& canvas, const Image& image, Rect place);

void SavePng(const Image& image, const Path& file);
void SaveJpeg(const Image& image, const Path& file);

}  // namespace Bake
