#pragma once

#include <vector>

#include "base/displayers/displayer.h"
#include "engine/ui/image.h"
#include "game/data/items/item_kinds.h"
#include "game/data/saves/levels/level_record.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// An album sticker, drained of its colour while the player lacks it.
class AlbumStickerDisplayer : public Zeltor::Base::Displayer<const AlbumStickerConfig*> {
public:
    Engine::Ref<Engine::Image> imgMap;
    Engine::Ref<Engine::Graphic> stickerEffect;
    /// Shown when the player owns it.
    Engine::Ref<Engine::SceneObject> goOwned;

    void Show() override;
};

/// The album stickers that a level needs, and the button that plays it once it is open.
class NeededStickersPopup : public Popup {
public:
    Engine::Ref<Engine::Label> txtMapName;
    Engine::Ref<Engine::Button> btnPlay;
    /// Those that a level has no sticker for are hidden.
    std::vector<Engine::Ref<AlbumStickerDisplayer>> albumStickerDisplayers;

    void SetStatePlayButton(bool interactable, bool show) const;

protected:
    void OnStart() override;
    void ActiveFrame() override;
    virtual const StampLevelRecord& Level() const = 0;
    virtual void OnPlayButtonClicked() { GotoGameplay(); }
    virtual void GotoGameplay() = 0;
};

void BuildNeededStickers(NeededStickersPopup& popup);

}  // namespace Mosaiq
