#pragma once

#include "engine/scene/transform.h"

namespace Mosaiq {

/// Where a widget stands in its parent: `At::Top(0, -180, {280, 280})` is a square whose centre lies 180 below the
/// middle of the parent's top edge. Offsets are always to the widget's centre, with y up.
struct At {
    using Vec2 = Engine::Vec2;

    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 offset;
    /// On an axis that stretches, how much larger than the parent it is. A widget with a usual size needs none.
    Vec2 size;

    /// From any point of the parent, given as fractions from its bottom left corner.
    static At Point(Vec2 anchor, float x, float y, Vec2 size = {}) { return {anchor, anchor, {x, y}, size}; }
    static At Centre(float x, float y, Vec2 size = {}) { return Point({0.5F, 0.5F}, x, y, size); }
    static At Top(float x, float y, Vec2 size = {}) { return Point({0.5F, 1}, x, y, size); }
    static At Bottom(float x, float y, Vec2 size = {}) { return Point({0.5F, 0}, x, y, size); }
    static At Left(float x, float y, Vec2 size = {}) { return Point({0, 0.5F}, x, y, size); }
    static At Right(float x, float y, Vec2 size = {}) { return Point({1, 0.5F}, x, y, size); }
    static At TopLeft(float x, float y, Vec2 size = {}) { return Point({0, 1}, x, y, size); }
    static At TopRight(float x, float y, Vec2 size = {}) { return Point({1, 1}, x, y, size); }
    static At BottomLeft(float x, float y, Vec2 size = {}) { return Point({0, 0}, x, y, size); }
    static At BottomRight(float x, float y, Vec2 size = {}) { return Point({1, 0}, x, y, size); }

    // As wide as the parent, less a margin on each side.
    static At TopRow(float y, float height, float margin = 0) { return Across(1, y, height, margin); }
    static At Row(float y, float height, float margin = 0) { return Across(0.5F, y, height, margin); }
    static At BottomRow(float y, float height, float margin = 0) { return Across(0, y, height, margin); }

    /// The whole parent, less these margins.
    static At Fill(Engine::Edges margins = {}) {
        return {
            {0, 0}, {1, 1}, Vec2{margins.left - margins.right, margins.bottom - margins.top} * 0.5F, -margins.Sum()};
    }
    static At Fill(float margin) { return Fill(Engine::Edges::All(margin)); }
    /// One of `count` equal columns of the parent.
    static At Column(int index, int count, Engine::Edges margins = {}) {
        At at = Fill(margins);
        at.anchorMin.x = static_cast<float>(index) / static_cast<float>(count);
        at.anchorMax.x = static_cast<float>(index + 1) / static_cast<float>(count);
        return at;
    }

    /// With this size when none was given.
    At OrSized(Vec2 usual) const {
        return anchorMin == anchorMax && size == Vec2{} ? At{anchorMin, anchorMax, offset, usual} : *this;
    }

    void ApplyTo(Engine::RectTransform& rect) const {
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetAnchoredPosition(offset);
        rect.SetSizeDelta(size);
    }

private:
    static At Across(float anchorY, float y, float height, float margin) {
        return {{0, anchorY}, {1, anchorY}, {0, y}, {-2 * margin, height}};
    }
};

}  // namespace Mosaiq
