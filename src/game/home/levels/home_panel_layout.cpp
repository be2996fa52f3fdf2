/*
 * Builds the levels panel: a row of three tabs, and below it two grids in the same place, of which
 * HomePanel::ShowTab keeps one active.
 */
#include "game/home/levels/home_panel.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildHomePanel(Engine::SceneObject& root) {
    constexpr float kTabsHeight = 124;
    constexpr float kListTop = kTabsHeight + 28;
    auto& panel = root.Add<HomePanel>();
    Engine::SceneObject& body = Ui::PanelBody(panel);
    // The names follow the order of HomePanel::Tab, as the index of a tab is compared with those
    // values.
    panel.tabControl =
        BuildHomeTabs(body, At::TopRow(-8 - kTabsHeight / 2, kTabsHeight, Theme::kMargin), {"Normal", "Hard", "Medal"});
    panel.levelMapCollector = BuildLevelGrid<LevelMapGrid>(body, "Levels", kListTop, BuildLevelCell<LevelMapDisplayer>);
    panel.medalMapCollector =
        BuildLevelGrid<MedalMapGrip>(body, "MedalLevels", kListTop, BuildLevelCell<MedalMapDisplayer>);
}

}  // namespace Mosaiq
