#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/platform/draw_list.h"

namespace Engine {

struct Brush {
    TextureId texture = kNoTexture;
    Color color;
    /// How far the texture's colour is drained, 0 to 1.
    float grey = 0;
};

/// A corner of a polygon.
struct PaintPoint {
    Vec2 position;
    /// From the texture's top left corner, 0 to 1.
    Vec2 uv;
    /// Multiplies the brush's.
    float alpha = 1;
};

/// Fills a draw list, back to front. It cuts masks out of what it is given and drops what cannot be seen, and lays what
/// covers the whole picture in one flat colour over the list's margins as well.
class Painter {
public:
    /// Empties `target` and paints the world into it, at the size that it states.
    void Begin(DrawList& target);

    /// The space of the shapes that follow; `{}` is the world.
    void SetTransform(const Affine& localToWorld);
    /// Multiplies the alpha of the shapes that follow.
    void SetOpacity(float value) { opacity = value; }
    /// Until it is popped, only what lies inside this rectangle of the world is kept. It may be rotated.
    void PushMask(const Quad& worldCorners);
    void PopMask();

    /// The top left corner of `rect` shows `uv.min`.
    void FillRect(const Rect& rect, const Brush& brush, const Rect& uv = {{0, 0}, {1, 1}});
    /// The same with round corners and a smooth edge.
    void FillRoundedRect(const Rect& rect, float radius, const Brush& brush, const Rect& uv = {{0, 0}, {1, 1}});
    /// The polygon must be convex.
    void FillPolygon(std::span<const PaintPoint> corners, const Brush& brush);

    /// False when nothing inside `rect` can show, so that costly work can be skipped.
    bool MayShow(const Rect& rect) const;
    /// How many pixels one unit of the current space covers.
    float PixelsPerUnit() const;

private:
    /// A line that divides the picture.
    struct Side {
        /// One pixel long.
        Vec2 inwards;
        float offset = 0;

        /// In pixels; negative outside.
        float Depth(const PaintPoint& point) const { return glm::dot(inwards, point.position) - offset; }
    };
    struct MaskArea {
        std::array<Side, 4> sides;
        /// The box around what this mask and those below it let through.
        Rect visible;
    };

    Rect VisibleArea() const;
    bool Shows(const Rect& pixelBounds) const;
    void Cut(std::vector<PaintPoint>& shape, const Side& side);
    void Feather(const Side& side, const Brush& brush);
    void Emit(const std::vector<PaintPoint>& shape, const Brush& brush);

    DrawList* list = nullptr;
    Affine worldToPixels;
    Affine toPixels;
    float opacity = 1;
    std::vector<MaskArea> masks;
    /// The shape in hand, in pixels, and room to cut it up.
    std::vector<PaintPoint> polygon;
    std::vector<PaintPoint> rim;
    std::vector<PaintPoint> spare;
};

}  // namespace Engine
