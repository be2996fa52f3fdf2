/*
 * Builds the review popup: a card with the map's thumbnail and a download button on its corner,
 * and two buttons side by side beneath. The button references must be set before the popup starts,
 * as its OnStart subscribes to all three.
 */
#include "game/home/review/review_map_popup.h"
#include "game/shell/theme/buttons.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildReviewMapPopup(Engine::SceneObject& root) {
    auto& popup = root.Add<ReviewMapPopup>();
    Engine::SceneObject& body = Ui::PopupBody(popup, {920, 1290}, {});
    // SetMapName therefore writes into the popup's title.
    popup.txtMapName = popup.titleText;

    Engine::SceneObject& frame = Ui::Card(body, "Frame", At::Top(0, -570, {700, 900}), {.radius = 44});
    popup.imgMap = Ui::Thumbnail(frame, "Map", At::Fill(18), 28);
    auto& download = Ui::RoundButton(frame, "download", At::BottomRight(-16, 60));
    Ui::Badge(download.Face(), "Ad", "AD", At::TopRight(-16, -8, {80, 56}), Theme::kReward);
    popup.btnDownload = download;

    popup.btnPreview = Ui::PlainButton(body, "Preview", At::Bottom(-212, 130), "picture");
    popup.btnReplay = Ui::PrimaryButton(body, "Replay", At::Bottom(212, 130), "replay");
}

}  // namespace Mosaiq
