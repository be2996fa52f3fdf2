#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// Places its children one after the other.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Sizes the children by what they ask for; otherwise they keep the size they have.
    bool controlChildWidth = false;
    bool controlChildHeight = false;
    /// Shares the spare room among all the children.
    bool expandChildWidth = false;
    bool expandChildHeight = false;

    void Measure(Axis axis, LayoutSize& size) override;
    void Arrange(Axis axis) override;

protected:
    explicit LineLayout(Axis direction) : direction(direction) {}

private:
    bool Controls(Axis axis) const { return axis == kHorizontal ? controlChildWidth : controlChildHeight; }
    LayoutSize Request(const Engine::RectTransform& child, Axis axis) const;
    LayoutSize Total(Axis axis);
    void PlaceInSlot(Engine::RectTransform& child, Axis axis, float start, float length) const;

    Axis direction;
};

class HorizontalLayout final : public LineLayout {
public:
    HorizontalLayout() : LineLayout(kHorizontal) {}
};

class VerticalLayout final : public LineLayout {
public:
    VerticalLayout() : LineLayout(kVertical) {}
};

}  // namespace Engine
