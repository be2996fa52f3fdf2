/*
 * Works out a grid's cell size: the axes chosen by expandSetting share the room that the spacing
 * leaves, and the others keep cellSize.
 */
#include "base/layout/auto_expand_grid_layout_group.h"

namespace Zeltor::Base {

Engine::Vec2 AutoExpandGridLayoutGroup::PlacedCellSize(Engine::Vec2i columnsAndRows, int childCount) const {
    Engine::Vec2 room = RectTransform().Size();
    // A lone child gets the height of one row out of constraintCount instead of the full height;
    // the lower limit of 1 prevents a division by zero.
    if (childCount == 1) room.y /= static_cast<float>(std::max(constraintCount, 1));
    const Engine::Vec2 cells = columnsAndRows;
    // There is one gap fewer than there are cells: three columns in a width of 320 with a spacing
    // of 10 share 300, so each gets 100.
    const Engine::Vec2 expanded = (room - spacing * (cells - 1.0F)) / cells;

    const bool both = expandSetting == ExpandSetting::both;
    return {both || expandSetting == ExpandSetting::x ? expanded.x : cellSize.x,
            both || expandSetting == ExpandSetting::y ? expanded.y : cellSize.y};
}

}  // namespace Zeltor::Base
