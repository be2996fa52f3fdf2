#pragma once

#include "engine/ui/layout/layout_group.h"

namespace Engine {

/// At least one.
int CellsThatFit(float room, float cell, float spacing);

/// Places its children in cells of one size.
class GridLayout : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Corner startCorner = Corner::UpperLeft;
    /// The direction that is filled first.
    Axis startAxis = kHorizontal;
    Constraint constraint = Constraint::Flexible;
    /// Counts as at least 1.
    int constraintCount = 2;

    void Measure(Axis axis, LayoutSize& size) override;
    void Arrange(Axis axis) override;

protected:
    /// The size that the cells are given when this many columns and rows are in use. The grid is measured and aligned
    /// by `cellSize` all the same.
    virtual Vec2 PlacedCellSize(Vec2i /*columnsAndRows*/, int /*childCount*/) const { return cellSize; }

private:
    Vec2i Capacity(int childCount) const;
    float Span(Axis axis, int cells) const;
};

}  // namespace Engine
