/*
 * Works out the columns and the cell size of a level grid from its present width, so it has to run
 * again whenever that width changes.
 */
#include "game/home/levels/level_grid.h"

#include "engine/ui/layout/grid_layout.h"

namespace Mosaiq {

void FitLevelCells(Engine::RecyclingGrid& grid) {
    constexpr float kNarrowestCell = 420;
    constexpr float kHeightPerWidth = 1.2F;
    const float room = grid.RectTransform().Size().x - grid.padding.Sum().x;
    grid.columns = Engine::CellsThatFit(room, kNarrowestCell, grid.spacing.x);
    // Each column takes its cell and one gap, and the last gap is not needed. A room of 1020 with
    // gaps of 30 and 2 columns gives (1020 + 30) / 2 - 30 = 495, and the cells are 594 high.
    const float width = (room + grid.spacing.x) / static_cast<float>(grid.columns) - grid.spacing.x;
    grid.cellSize = {width, width * kHeightPerWidth};
}

}  // namespace Mosaiq
