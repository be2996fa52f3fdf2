/*
 * Builds the body that the sticker popups share: the hint, a grid of four sticker cards and the
 * play button, all stored in the popup for its ActiveFrame to fill.
 */
#include "engine/ui/layout/grid_layout.h"
#include "game/home/common/widgets.h"
#include "game/home/picture/needed_stickers_popup.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

void BuildNeededStickers(NeededStickersPopup& popup) {
    constexpr int kStickers = 4;
    SceneObject& body = Ui::PopupBody(popup, {900, 1170}, {});
    // The popup's own title serves as the map's name.
    popup.txtMapName = popup.titleText;
    Ui::Text(body, "Hint", "These stickers open it.<br>Finish levels to collect them.", At::TopRow(-170, 120, 60),
             Theme::kBodyText, Theme::kSoftInk);

    SceneObject& stickers = Ui::Group(body, "Stickers", At::Top(0, -580, {640, 640}));
    auto& grid = stickers.Add<Engine::GridLayout>();
    // Two cells and a gap take 2 x 290 + 36 = 616 of the width of 640, and 624 of the height, so
    // the four stickers stand two by two.
    grid.cellSize = {290, 290};
    grid.spacing = {36, 44};
    grid.childAlignment = Engine::Align::Centre;
    for (int i = 0; i < kStickers; ++i) {
        SceneObject& card = Ui::Card(stickers, "Sticker", At::Centre(0, 0));
        auto& view = card.Add<AlbumStickerDisplayer>();
        // The same picture is both the image and the target of the effect, so the sticker itself
        // loses its colour while the card keeps its own.
        view.stickerEffect = view.imgMap = Ui::Picture(card, "Picture", At::Fill(40));
        view.goOwned = Ui::DoneMark(card, At::TopRight(-24, -24, {76, 76}));
        popup.albumStickerDisplayers.emplace_back(view);
    }
    popup.btnPlay = Ui::PrimaryButton(body, "Play", At::Bottom(0, 130));
}

}  // namespace Mosaiq
