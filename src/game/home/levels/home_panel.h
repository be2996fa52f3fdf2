#pragma once

#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/home/levels/level_card.h"
#include "game/home/levels/level_grid.h"
#include "game/home/tabs/home_tabs.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

class LevelMapDisplayer : public LevelCell<NormalLevelSaveData> {};
class LevelMapGrid : public LevelGrid<NormalLevelSaveData, LevelMapDisplayer> {};
class MedalMapDisplayer : public LevelCell<MedalLevelSaveData> {};
class MedalMapGrip : public LevelGrid<MedalLevelSaveData, MedalMapDisplayer> {};

/// The lists of normal, hard and medal levels. It opens on the one that the player has come home from.
class HomePanel : public BasePanel {
public:
    enum Tab { kNormal, kHard, kMedal };

    Engine::Ref<HomeTabControl> tabControl;
    /// Shows the normal or the hard levels.
    Engine::Ref<LevelMapGrid> levelMapCollector;
    Engine::Ref<MedalMapGrip> medalMapCollector;

    /// Of every level in the three lists.
    static std::vector<std::string> Thumbnails();
    /// The tab on show and the cells in sight there, which the lists' reach follows: cheap enough for every frame.
    struct InSight {
        int tab = kNormal;
        int first = 0;
        int last = -1;
        bool operator==(const InSight&) const = default;
    };
    InSight CellsInSight() const;
    /// Of the levels that the three lists show, or will show when they open or scroll a little; sorted. Empty until
    /// the list on show has cells.
    std::vector<std::string> ThumbnailsInReach() const;

protected:
    void OnCreate() override;
    void ActiveFrame() override;

private:
    const Engine::RecyclingGrid& ShownGrid() const;
    void OnChangedTab(int /*preTab*/, int curTab, bool /*forceChange*/) { ShowTab(curTab); }
    void ShowTab(int tabId);
    void DefaultScrollTo(int tab);
    void MedalDefaultScrollTo();
    void OnSelectedLevelMap(LevelMapDisplayer& cell);
    void OnSelectedMedalMap(MedalMapDisplayer& cell);
    static void GotoGameplay(const std::shared_ptr<NormalLevelSaveData>& level);
    static void GotoMedalGameplay(const std::shared_ptr<MedalLevelSaveData>& level);
};

void BuildHomePanel(Engine::SceneObject& root);

}  // namespace Mosaiq
