#pragma once

#include <algorithm>
#include <memory>
#include <string>

#include "game/shell/theme/controls.h"
#include "modules/scrollview/model_views.h"

namespace Mosaiq {

/// Gives the grid as many columns as suit its width, and cells that fill them.
void FitLevelCells(Engine::RecyclingGrid& grid);

/// A list of levels that scrolls.
template <class Level, class Cell>
class LevelGrid : public Zeltor::OtherModules::ScrollView::SelectableBaseGrid<Level, Cell> {
public:
    using LevelPtr = std::shared_ptr<Level>;
    float snapDuration = 0.5F;

    // Both bring the level to the middle, or the first one when it is not in the list.
    void ScrollTo(const LevelPtr& level) {
        FitLevelCells(*this);
        Engine::RecyclingGrid::ScrollTo(IndexOf(level), kMiddle, kMiddle);
    }
    void SmoothScrollTo(const LevelPtr& level) {
        Engine::RecyclingGrid::SmoothScrollTo(IndexOf(level), snapDuration, kMiddle, kMiddle);
    }

    /// Null while the level is out of sight.
    Cell* GetDisplayer(const LevelPtr& level) const {
        const auto* holder = this->VisibleHolder(IndexOf(level));
        return holder ? dynamic_cast<Cell*>(holder->GetViewComponent().Get()) : nullptr;
    }

protected:
    void OnLateFrame() override {
        FitLevelCells(*this);
        Engine::RecyclingGrid::OnLateFrame();
    }

private:
    static constexpr float kMiddle = 0.5F;

    int IndexOf(const LevelPtr& level) const {
        const auto found = std::ranges::find(this->Data(), level);
        return found == this->Data().end() ? 0 : static_cast<int>(found - this->Data().begin());
    }
};

/// Fills the panel below `top`.
template <class Grid>
Grid& BuildLevelGrid(Engine::SceneObject& panel, std::string name, float top, Engine::Template::Builder buildCell) {
    auto& grid = Ui::VerticalScroll(panel, std::move(name), At::Fill({.top = top})).Owner().Add<Grid>();
    grid.cellTemplate = {"Cell", std::move(buildCell)};
    grid.spacing = {30, 40};
    grid.padding = {.left = Theme::kMargin, .bottom = 70, .right = Theme::kMargin, .top = 16};
    FitLevelCells(grid);
    return grid;
}

}  // namespace Mosaiq
