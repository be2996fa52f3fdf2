#pragma once

#include <algorithm>
#include <array>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace Engine {

/// The game is flat: places and scales have two axes, and a rotation is one angle in degrees, anticlockwise.
using Vec2 = glm::vec2;
using Vec2i = glm::ivec2;

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0F, 1.0F);
}

/// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// The unit vector at this angle from the x axis.
Vec2 Direction(float degrees);
float AngleOf(Vec2 direction);
/// The shortest turn from one angle to another, between -180 and 180.
float DeltaAngle(float fromDegrees, float toDegrees);

/// Corners in the order bottom left, top left, top right, bottom right.
using Quad = std::array<Vec2, 4>;

/// An upright rectangle.
struct Rect {
    Vec2 min;
    Vec2 size;

    static Rect Between(Vec2 min, Vec2 max) { return {min, max - min}; }
    static Rect Around(const Quad& quad);

    Vec2 Max() const { return min + size; }
    Vec2 Centre() const { return min + size * 0.5F; }
    Quad Corners() const { return {min, {min.x, min.y + size.y}, Max(), {min.x + size.x, min.y}}; }
    Vec2 ClosestPoint(Vec2 point) const { return glm::clamp(point, min, glm::max(min, Max())); }
    bool Contains(Vec2 point) const { return ClosestPoint(point) == point; }
    bool Overlaps(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle.
struct Edges {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    static constexpr Edges All(float distance) { return {distance, distance, distance, distance}; }

    Vec2 Sum() const { return {left + right, bottom + top}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2{left, bottom}, rect.size - Sum()}; }
    bool operator==(const Edges&) const = default;
};

/// Maps points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    Vec2 Point(Vec2 point) const { return origin + Vector(point); }
    Quad Corners(const Rect& rect) const;
    /// A map that flattens the plane has no inverse; it gets one that sends every point to zero.
    Affine Inverse() const;
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
    }
    bool operator==(const Affine&) const = default;
};

}  // namespace Engine
