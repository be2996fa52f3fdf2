/*
 * Turns rectangles, rounded rectangles and convex polygons into the vertices and shapes of a draw
 * list. `Begin` has to come first: it binds the list and resets the transform, opacity and masks.
 * Each shape is then moved to pixels, cut by all masks on the stack and appended, so that later
 * calls lie on top. The working polygons are members that the steps share and overwrite, which
 * spares an allocation for each shape.
 */
#include "engine/render/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"

namespace Engine {
namespace {

constexpr std::size_t kMaxCornerSteps = 12;
/// Half the width of a smooth edge.
constexpr float kFeatherPixels = 0.5F;
/// Anything shorter is rounding.
constexpr float kHairPixels = 0.001F;

// Adding a half before the cut to an integer rounds to the nearest: 0.5 becomes 127.5, then 128.
std::uint8_t Byte(float fraction) {
    // NOLINTNEXTLINE(bugprone-incorrect-roundings): it is never negative, and this spares a call on a hot path.
    return static_cast<std::uint8_t>(Clamp01(fraction) * 255 + 0.5F);
}

/// Whether the convex polygon holds the whole rectangle, up to a hair.
bool Holds(const std::vector<PaintPoint>& shape, const Rect& rect) {
    float doubledArea = 0;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i].position;
        const Vec2 b = shape[(i + 1) % shape.size()].position;
        doubledArea += a.x * b.y - a.y * b.x;
    }
    // Either way round, the inside is on the same side of every edge.
    const float turn = doubledArea < 0 ? -1.0F : 1.0F;
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const Vec2 a = shape[i].position;
        const Vec2 along = shape[(i + 1) % shape.size()].position - a;
        // The cross product below is the corner's distance from the edge times the edge's length,
        // so the tolerance is scaled by that length too.
        const float slack = kHairPixels * glm::length(along);
        for (const Vec2& corner : rect.Corners()) {
            const Vec2 to = corner - a;
            if (turn * (along.x * to.y - along.y * to.x) < -slack) return false;
        }
    }
    return true;
}

bool IsFlat(const std::vector<PaintPoint>& shape) {
    return std::ranges::all_of(shape, [&](const PaintPoint& point) { return point.alpha == shape.front().alpha; });
}

/// `top` laid over `beneath`, as the renderer blends them.
Color Over(const Color& top, const Color& beneath) {
    // These colours are not premultiplied, hence the division by the joint alpha. Black at alpha
    // 0.5 over opaque white: `under` is 0.5, alpha is 1 and each channel comes to 0.5.
    const float under = beneath.a * (1 - top.a);
    const float alpha = top.a + under;
    if (alpha <= 0) return kClear;
    const auto channel = [&](float over, float below) { return (over * top.a + below * under) / alpha; };
    return {channel(top.r, beneath.r), channel(top.g, beneath.g), channel(top.b, beneath.b), alpha};
}

}  // namespace

void Painter::Begin(DrawList& target) {
    list = &target;
    list->vertices.clear();
    list->shapes.clear();
    list->margins = list->background;
    const Vec2 size = list->size;
    // The world's origin falls on the middle of the picture. The scale comes from the height
    // alone, so a wider picture shows more at its sides and stretches nothing.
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
    const Rect outer = VisibleArea();
    const Rect own = Rect::Around(corners);
    // A bounding box for quick rejection, already narrowed by the masks outside it, so the
    // innermost one speaks for the whole stack. The exact cut uses the sides.
    MaskArea mask{.visible = Rect::Between(glm::max(outer.min, own.min), glm::min(outer.Max(), own.Max()))};
    for (int i = 0; i < 4; ++i) {
        const Vec2 along = corners[(i + 1) % 4] - corners[i];
        // The side turned by a right angle and brought to length 1: a left side running up, (0,
        // 100), gives (1, 0). The lower limit avoids dividing by zero.
        Vec2 inwards = Vec2(along.y, -along.x) / std::max(glm::length(along), kHairPixels);
        // A mirrored transform turns the corners the other way round.
        if (glm::dot(inwards, own.Centre() - corners[i]) < 0) inwards = -inwards;
        mask.sides[i] = {inwards, glm::dot(inwards, corners[i])};
    }
    // A side without length has no inward direction. Such a mask encloses nothing, so its area is
    // emptied and `Shows` turns down all shapes until it is popped.
    if (std::ranges::any_of(mask.sides, [](const Side& side) { return side.inwards == Vec2(); })) mask.visible = {};
    masks.push_back(mask);
}

void Painter::PopMask() {
    masks.pop_back();
}

void Painter::FillRect(const Rect& rect, const Brush& brush, const Rect& uv) {
    const Quad at = rect.Corners();
    const Quad from = uv.Corners();
    // Positions run upwards but uv runs downwards, so each corner takes the uv corner that is
    // flipped vertically: the bottom left one, `at[0]`, gets `from[1]`.
    const std::array<PaintPoint, 4> corners{{{at[0], from[1]}, {at[1], from[0]}, {at[2], from[3]}, {at[3], from[2]}}};
    FillPolygon(corners, brush);
}

void Painter::FillRoundedRect(const Rect& rect, float radius, const Brush& brush, const Rect& uv) {
    if (!MayShow(rect)) return;
    // Half a pixel in local units, so that the edge looks equally soft at any scale.
    const float feather = kFeatherPixels / PixelsPerUnit();
    radius = std::min({radius, rect.size.x / 2, rect.size.y / 2});
    if (radius <= feather) return FillRect(rect, brush, uv);

    const auto point = [&](Vec2 position, float alpha) {
        // The outer points lie up to half a pixel beyond the rectangle. Clamping keeps them from
        // sampling what lies next to `uv` in the texture.
        const Vec2 fraction = glm::clamp((position - rect.min) / rect.size, 0.0F, 1.0F);
        return PaintPoint{position, uv.min + uv.size * Vec2(fraction.x, 1 - fraction.y), alpha};
    };
    // One step for every three pixels of radius, within limits: 24 pixels give 8 steps, thus 9
    // points a corner. The upper limit also bounds the arrays below.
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
    // First the solid core, then a ring of quads around it whose alpha falls from 1 to 0 across
    // one pixel.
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
    // All masks cut before any edge is feathered, because `Feather` emits its strips at once: a
    // strip emitted earlier would miss the cuts of later masks.
    for (const MaskArea& mask : masks) {
        for (const Side& side : mask.sides) Cut(polygon, side);
    }
    for (const MaskArea& mask : masks) {
        for (const Side& side : mask.sides) Feather(side, brush);
    }
    Emit(polygon, brush);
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

void Painter::Cut(std::vector<PaintPoint>& shape, const Side& side) {
    if (std::ranges::none_of(shape, [&](const PaintPoint& point) { return side.Depth(point) < 0; })) return;

    spare.clear();
    for (std::size_t i = 0; i < shape.size(); ++i) {
        const PaintPoint& a = shape[i];
        const PaintPoint& b = shape[(i + 1) % shape.size()];
        if (side.Depth(a) >= 0) spare.push_back(a);
        // Negative only when the ends lie strictly on opposite sides, so a corner right on the
        // line is kept once and adds no crossing. Depths of 3 and -1 give t = 0.75.
        if (side.Depth(a) * side.Depth(b) < 0) {
            const float t = side.Depth(a) / (side.Depth(a) - side.Depth(b));
            spare.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.alpha, b.alpha, t)});
        }
    }
    shape.swap(spare);
}

// A slanted cut would show as steps, so its last pixel is split off and fades out.
void Painter::Feather(const Side& side, const Brush& brush) {
    // Upright and level edges have a normal with one component near zero; they stay sharp.
    if (std::abs(side.inwards.x * side.inwards.y) < kHairPixels) return;
    const Side inner{side.inwards, side.offset + 1};
    rim = polygon;
    // With both signs turned, the same line keeps its other side: what remains is the strip
    // between the mask's edge and a line one pixel further in. Depth there runs from 0 to 1 and so
    // serves as the fade.
    Cut(rim, {-inner.inwards, -inner.offset});
    for (PaintPoint& point : rim) point.alpha *= side.Depth(point);
    Emit(rim, brush);
    // Takes the strip off the polygon, so that it is not painted twice.
    Cut(polygon, inner);
}

void Painter::Emit(const std::vector<PaintPoint>& shape, const Brush& brush) {
    // Cutting can leave nothing, or less than a triangle.
    if (shape.size() < 3) return;
    const Color& color = brush.color;
    // Tested on the shape as the masks left it, so a shade that a mask trims inside the picture
    // does not colour the margins.
    if (brush.texture == kNoTexture && IsFlat(shape) && Holds(shape, {{}, list->size})) {
        list->margins = Over(color.WithAlpha(Clamp01(color.a * opacity * shape.front().alpha)), list->margins);
    }
    list->shapes.push_back(
        {brush.texture, static_cast<std::uint32_t>(list->vertices.size()), static_cast<std::uint32_t>(shape.size())});
    for (const PaintPoint& point : shape) {
        const float alpha = Clamp01(color.a * opacity * point.alpha);
        list->vertices.push_back({point.position,
                                  point.uv,
                                  {Byte(color.r * alpha), Byte(color.g * alpha), Byte(color.b * alpha), Byte(alpha)},
                                  brush.grey});
    }
}

}  // namespace Engine
