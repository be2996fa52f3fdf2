/*
 * Does the plane geometry behind `Rect` and `Affine`, taking angles in degrees and turning them
 * into radians only for the trigonometric calls.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Engine {

Vec2 Direction(float degrees) {
    return {std::cos(degrees / kDegreesPerRadian), std::sin(degrees / kDegreesPerRadian)};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * kDegreesPerRadian;
}

float DeltaAngle(float fromDegrees, float toDegrees) {
    // Takes off the nearest whole number of turns: from 350 to 10 the difference is -340, which
    // becomes 20.
    return std::remainder(toDegrees - fromDegrees, 360.0F);
}

Rect Rect::Around(const Quad& quad) {
    return Between(glm::min(glm::min(quad[0], quad[1]), glm::min(quad[2], quad[3])),
                   glm::max(glm::max(quad[0], quad[1]), glm::max(quad[2], quad[3])));
}

bool Rect::Overlaps(const Rect& other) const {
    // The comparisons are strict, so rectangles that only share an edge don't overlap.
    return min.x < other.Max().x && other.min.x < Max().x && min.y < other.Max().y && other.min.y < Max().y;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Direction(degrees);
    // The y axis is `right` turned a quarter anticlockwise, then scaled by itself.
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
}

Quad Affine::Corners(const Rect& rect) const {
    const Vec2 corner = Point(rect.min);
    const Vec2 across = xAxis * rect.size.x;
    const Vec2 up = yAxis * rect.size.y;
    return {corner, corner + up, corner + up + across, corner + across};
}

Affine Affine::Inverse() const {
    const float determinant = xAxis.x * yAxis.y - yAxis.x * xAxis.y;
    // Besides zero this turns away subnormal, infinite and NaN determinants, which would spoil the
    // divisions below.
    if (!std::isnormal(determinant)) return {{}, {}, {}};
    Affine inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    // The inverse axes must be set first, since `Vector` reads them.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace Engine
