#pragma once

#include <memory>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/saves/levels/level_record.h"
#include "game/shell/items/item_displayers.h"
#include "modules/scrollview/view_holder.h"

namespace Mosaiq {

/// How a level looks in any list.
struct LevelCard {
    Engine::Ref<Engine::SceneObject> goView;
    Engine::Ref<Engine::Image> imgMap;
    Engine::Ref<Engine::Image> imgMapDisable;
    Engine::Ref<Engine::Label> txtName;
    Engine::Ref<Engine::SceneObject> goCompletedLabel;
    Engine::Ref<Engine::SceneObject> goLocked;
    Engine::Ref<Engine::SceneObject> goCollected;
    Engine::Ref<Engine::Label> txtCollected;
    // The ways to open a lock. The first two only look like buttons: the whole card takes the tap.
    Engine::Ref<Engine::SceneObject> btnAdsUnlock;
    Engine::Ref<Engine::Label> txtNumberAds;
    Engine::Ref<Engine::SceneObject> btnBuyUnlock;
    Engine::Ref<SimpleItemDataDisplayer> priceDisplayer;
    Engine::Ref<Engine::SceneObject> goStickerProgress;
    Engine::Ref<Engine::Label> txtStickerProgress;

    /// All but the way to open its lock.
    void Draw(const LevelRecord& level) const;
    void DrawUnlock(const UnlockableLevelRecord& level) const;
    void DrawUnlock(const StampLevelRecord& level) const;
};

/// The sprite that a level's card shows.
const std::string& ThumbnailOf(const LevelRecord& level);
/// "3/4": how many of the album stickers that it needs the player owns.
std::string StickerProgressOf(const StampLevelRecord& level);

/// Makes `root` a card, and returns its button and the part of the card that tells of the level.
struct BuiltLevelCard {
    Engine::Button& button;
    Engine::SceneObject& levelInfo;
};
BuiltLevelCard BuildLevelCard(LevelCard& card, Engine::SceneObject& root);
/// A price on what looks like a button, which is the view's object.
SimpleItemDataDisplayer& BuildPriceTag(Engine::SceneObject& parent, At at);

/// The cell of a level list.
template <class Level>
class LevelCell : public Zeltor::OtherModules::ScrollView::SelectableViewHolderComponent<Level>, public LevelCard {
public:
    std::shared_ptr<Level> Model;

    void UpdateView(int /*index*/, const std::shared_ptr<Level>& model) override {
        Model = model;
        this->SetStateSelectButton(!model->IsLocked() || model->Config().IsReleased());
        Draw(*model);
        if (model->IsLocked()) DrawUnlock(*model);
    }
};

template <class Cell>
void BuildLevelCell(Engine::SceneObject& root) {
    auto& cell = root.Add<Cell>();
    cell.btnSelect = BuildLevelCard(cell, root).button;
}

}  // namespace Mosaiq
