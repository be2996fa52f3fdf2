#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"

namespace Engine {
namespace {

constexpr int kMaxCornerSteps = 12;
/// Half the width of a smooth edge.
constexpr float kFeatherPixels = 0.5F;

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

std::uint8_t Byte(float fraction) {
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5F);
}

}  // namespace

void Painter::Begin(DrawList& target) {
    list = &target;
    list->vertices.clear();
    list->shapes.clear();
    const Vec2 size = list->size;
    worldToPixels = toPixels = Affine::From(size * 0.5F, 0, Vec2(size.y / Screen::kWorldHeight));
    opacity = 1;
    masks.clear();
}

void Painter::SetTransform(const Affine& localToWorld) {
    toPixels = worldToPixels * localToWorld;
}

void Painter::PushMask(const Quad& worldCorners) {
    Quad corners;
    std::ranges::transform(worldCorners, corners.begin(), [this](Vec2 corner) { return worldToPixels.Point(corner); });
    // A mirrored transform turns the corners the other way round.
    if (Cross(corners[1] - corners[0], corners[2] - corners[1]) > 0) std::ranges::reverse(corners);
    const Rect outer = VisibleArea();
    const Rect own = Rect::Around(corners);
    masks.push_back({corners, Rect::Between(glm::max(outer.min, own.min), glm::min(outer.Max(), own.Max()))});
}

void Painter::PopMask() {
    masks.pop_back();
}

void Painter::FillRect(const Rect& rect, const Brush& brush, const Rect& uv) {
    const Quad at = rect.Corners();
    const Quad from = uv.Corners();
    const std::array<PaintPoint, 4> corners{{{at[0], from[1]}, {at[1], from[0]}, {at[2], from[3]}, {at[3], from[2]}}};
    FillPolygon(corners, brush);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, const Brush& brush, const Rect& uv) {
    if (!MayShow(rect)) return;
    const float feather = kFeatherPixels / PixelsPerUnit();
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    if (radius <= feather) return FillRect(rect, brush, uv);

    const auto point = [&](Vec2 position, float alpha) {
        const Vec2 fraction = glm::clamp((position - rect.min) / rect.size, 0.0F, 1.0F);
        return PaintPoint{position, uv.min + uv.size * Vec2(fraction.x, 1 - fraction.y), alpha};
    };
    const int steps = static_cast<int>(std::clamp<float>(radius * PixelsPerUnit() / 3, 3, kMaxCornerSteps));
    const Quad centres = Edges::All(radius).Shrink(rect).Corners();
    std::array<PaintPoint, 4 * (kMaxCornerSteps + 1)> inner;
    std::array<PaintPoint, inner.size()> outer;
    std::size_t count = 0;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step, ++count) {
            const Vec2 outwards = Direction(270 - 90 * (corner + static_cast<float>(step) / steps));
            inner[count] = point(centres[corner] + outwards * (radius - feather), 1);
            outer[count] = point(centres[corner] + outwards * (radius + feather), 0);
        }
    }
    FillPolygon({inner.data(), count}, brush);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        FillPolygon(std::array{inner[i], outer[i], outer[next], inner[next]}, brush);
    }
}

void Painter::FillPolygon(std::span<const PaintPoint> corners, const Brush& brush) {
    if (corners.empty() || brush.color.a * opacity <= 0) return;
    polygon.assign(corners.begin(), corners.end());
    Vec2 min = toPixels.Point(polygon.front().position);
    Vec2 max = min;
    for (PaintPoint& point : polygon) {
        point.position = toPixels.Point(point.position);
        min = glm::min(min, point.position);
        max = glm::max(max, point.position);
    }
    if (!Shows(Rect::Between(min, max))) return;
    for (const MaskArea& mask : masks) {
        for (int side = 0; side < 4; ++side) CutAlong(mask.corners[side], mask.corners[(side + 1) % 4]);
    }
    if (polygon.size() >= 3) Emit(brush);
}

bool Painter::MayShow(const Rect& rect) const {
    return Shows(Rect::Around(toPixels.Corners(rect)));
}

float Painter::PixelsPerUnit() const {
    return std::max(glm::length(toPixels.xAxis), glm::length(toPixels.yAxis));
}

Rect Painter::VisibleArea() const {
    return masks.empty() ? Rect{{}, list->size} : masks.back().visible;
}

bool Painter::Shows(const Rect& pixelBounds) const {
    const Rect area = VisibleArea();
    const Vec2 shared = glm::min(area.Max(), pixelBounds.Max()) - glm::max(area.min, pixelBounds.min);
    return shared.x > 0 && shared.y > 0;
}

// Keeps what lies to the right of the line.
void Painter::CutAlong(Vec2 from, Vec2 to) {
    const auto depth = [&](const PaintPoint& point) { return Cross(point.position - from, to - from); };
    if (std::ranges::none_of(polygon, [&](const PaintPoint& point) { return depth(point) < 0; })) return;

    spare.clear();
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const PaintPoint& a = polygon[i];
        const PaintPoint& b = polygon[(i + 1) % polygon.size()];
        if (depth(a) >= 0) spare.push_back(a);
        if (depth(a) * depth(b) < 0) {
            const float t = depth(a) / (depth(a) - depth(b));
            spare.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
        }
    }
    polygon.swap(spare);
}

void Painter::Emit(const Brush& brush) {
    list->shapes.push_back(
        {brush.texture, static_cast<std::uint32_t>(list->vertices.size()), static_cast<std::uint32_t>(polygon.size())});
    const Color& color = brush.color;
    for (const PaintPoint& point : polygon) {
        const float alpha = Clamp01(color.a * opacity * point.alpha);
        list->vertices.push_back({point.position,
                                  point.uv,
                                  {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)},
                                  brush.grey});
    }
}

}  // namespace Engine
