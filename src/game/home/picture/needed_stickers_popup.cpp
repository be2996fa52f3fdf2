/*
 * Shows which album stickers a level needs and which of them the player owns. A derived popup
 * supplies the level through Level(), which has to be ready before ActiveFrame runs, as that reads
 * it at once.
 */
#include "game/home/picture/needed_stickers_popup.h"

#include "base/helpers/ui_helper.h"
#include "game/data/configs/data_configs.h"

namespace Mosaiq {

void AlbumStickerDisplayer::Show() {
    if (!Model()) return;
    const bool owned = Model()->GetAvaliable() > 0;
    imgMap->sprite = Model()->Sprite();
    // A factor of 0 leaves the picture its colours, and 1 drains them.
    stickerEffect->effectFactor = owned ? 0 : 1;
    goOwned->SetActive(owned);
}

void NeededStickersPopup::SetStatePlayButton(bool interactable, bool show) const {
    Zeltor::Base::Utilities::UIHelper::SetStateButton(btnPlay, interactable, show);
}

void NeededStickersPopup::OnStart() {
    Popup::OnStart();
    btnPlay->onClick.Add(this, &NeededStickersPopup::OnPlayButtonClicked);
}

void NeededStickersPopup::ActiveFrame() {
    Popup::ActiveFrame();
    const StampLevelConfigData& config = Level().Config();
    txtMapName->text = config.MapName;
    for (std::size_t i = 0; i < albumStickerDisplayers.size(); ++i) {
        // A level that needs 2 stickers leaves displayers 2 and 3 of four with null. Needed
        // stickers beyond the number of displayers are not shown.
        const Inventory::ItemConfig* item =
            i < config.NeedStickers.size() ? DataConfigs::ItemDatabase()->TryGetItem(config.NeedStickers[i]) : nullptr;
        // The cast turns null, and any item that is not an album sticker, into null, which hides
        // the displayer. Show then returns early on it.
        const auto* sticker = dynamic_cast<const AlbumStickerConfig*>(item);
        albumStickerDisplayers[i]->SetObjectActive(sticker != nullptr);
        albumStickerDisplayers[i]->SetModel(sticker).Show();
    }
    SetStatePlayButton(!Level().IsLocked(), true);
}

}  // namespace Mosaiq
