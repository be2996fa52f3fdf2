#pragma once

#include <memory>

#include "engine/tween/tween.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/home/levels/level_card.h"
#include "game/home/levels/level_grid.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// A level, or the chest that opens one at random.
class ExclusiveLevelDisplayer : public LevelCell<ExclusiveLevelSaveData> {
public:
    Engine::Ref<Engine::SceneObject> goLevelInfo;
    Engine::Ref<Engine::SceneObject> goRandomInfo;
    Engine::Ref<SimpleItemDataDisplayer> randomPriceDisplayer;

    void UpdateView(int index, const std::shared_ptr<ExclusiveLevelSaveData>& model) override;
};

class ExclusiveLevelGrid : public LevelGrid<ExclusiveLevelSaveData, ExclusiveLevelDisplayer> {};

/// The levels that medals, ads or the chest open. No tab leads here.
class ExclusivePanel : public BasePanel {
public:
    Engine::Ref<ExclusiveLevelGrid> exclusiveLevelGrid;

    /// Redraws the list and scrolls to this level.
    void Refresh(const std::shared_ptr<ExclusiveLevelSaveData>& to, bool smooth) const;

protected:
    void ActiveFrame() override;

private:
    void ShowLevels();
    void OnSelectedLevelMap(ExclusiveLevelDisplayer& displayer);
    void OpenChest(const ExclusiveLevelSaveData& chest);
    /// The gameplay scene can't play an exclusive record, so it sends the player home again.
    static void GotoGameplay(const ExclusiveLevelSaveData& level);

    /// Runs while the list moves to the chest's last prize.
    Engine::Tween reveal;
};

void BuildExclusivePanel(Engine::SceneObject& root);

}  // namespace Mosaiq
