#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

using TextureId = std::uint32_t;
/// Draws as plain white.
constexpr TextureId kNoTexture = 0;

struct Vertex {
    /// Pixels from the bottom left corner.
    Vec2 position;
    /// From the texture's top left corner, 0 to 1.
    Vec2 uv;
    /// Premultiplied.
    std::array<std::uint8_t, 4> color;
    /// How far the texture's colour is drained, 0 to 1.
    float grey;

    bool operator==(const Vertex&) const = default;
};

/// A convex polygon: a quad, or what masks have left of one.
struct Shape {
    TextureId texture;
    std::uint32_t firstVertex;
    std::uint32_t vertexCount;

    bool operator==(const Shape&) const = default;
};

/// One picture, back to front. Masks are already cut out of the shapes, so they never split a batch.
struct DrawList {
    Vec2i size;
    Color background = kBlack;
    /// What a wider window shows beside the picture: the background, with every shape of one flat colour that covers
    /// the whole picture laid over it, so that a shade over the picture shades the window.
    Color margins = kBlack;
    std::vector<Vertex> vertices;
    std::vector<Shape> shapes;

    bool operator==(const DrawList&) const = default;
};

}  // namespace Engine
