/*
 * Measures a grid from its cell size and places each child by its number in the list. Capacity
 * gives the columns and rows that the constraint or the present size allows, Span turns a number
 * of cells into a length, and Arrange maps children to cells one axis at a time. A flexible grid
 * takes its height from its current width, so widths have to be settled before heights are
 * measured.
 */
#include "engine/ui/layout/grid_layout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

int DivideUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

}  // namespace

int CellsThatFit(float room, float cell, float spacing) {
    // Cells that fit exactly must not lose one to rounding.
    constexpr float kSlack = 0.001F;
    // The last cell needs no gap after it, so one spacing is added to the room: 320 with cells of
    // 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, static_cast<int>((room + spacing + kSlack) / std::max(1.0F, cell + spacing)));
}

void GridLayout::Measure(Axis axis, LayoutSize& size) {
    const int count = static_cast<int>(LayoutChildren().size());
    Vec2i least = Capacity(count);
    Vec2i preferred = least;
    if (constraint == Constraint::Flexible) {
        least = {1, DivideUp(count, least.x)};
        // Aims at a square: 10 children prefer 4 columns. The rows follow from the columns that
        // fit now.
        preferred = {static_cast<int>(std::ceil(std::sqrt(count))), least.y};
    }
    size = {padding.Sum()[axis] + Span(axis, least[axis]), padding.Sum()[axis] + Span(axis, preferred[axis])};
}

void GridLayout::Arrange(Axis axis) {
    const std::vector<Engine::RectTransform*>& cells = LayoutChildren();
    const int count = static_cast<int>(cells.size());
    if (count == 0) return;

    const int crossAxis = 1 - startAxis;
    const int perLine = Capacity(count)[startAxis];
    Vec2i used;
    used[startAxis] = std::min(perLine, count);
    // Seven children at 3 per line use 3 lines, the last one partly filled.
    used[crossAxis] = DivideUp(count, perLine);

    // LowerRight mirrors both axes, while UpperRight mirrors only the columns and LowerLeft only
    // the rows.
    const bool mirrored = startCorner == Corner::LowerRight ||
                          startCorner == (axis == kHorizontal ? Corner::UpperRight : Corner::LowerLeft);
    const float start = StartOffset(axis, Span(axis, used[axis]));
    const float length = PlacedCellSize(used, count)[axis];
    for (int i = 0; i < count; ++i) {
        const int index = axis == startAxis ? i % perLine : i / perLine;
        const int position = mirrored ? used[axis] - 1 - index : index;
        Place(*cells[i], axis, start + (length + spacing[axis]) * static_cast<float>(position), length);
    }
    // Columns can depend on the height, which was not settled when the widths were.
    if (axis == kVertical && startAxis == kVertical) Arrange(kHorizontal);
}

Vec2i GridLayout::Capacity(int childCount) const {
    const int fixed = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount) return {fixed, DivideUp(childCount, fixed)};
    if (constraint == Constraint::FixedRowCount) return {DivideUp(childCount, fixed), fixed};
    const Vec2 room = RectTransform().Size() - padding.Sum();
    return {CellsThatFit(room.x, cellSize.x, spacing.x), CellsThatFit(room.y, cellSize.y, spacing.y)};
}

float GridLayout::Span(Axis axis, int cells) const {
    return cells > 0 ? (cellSize[axis] + spacing[axis]) * static_cast<float>(cells) - spacing[axis] : 0;
}

}  // namespace Engine
