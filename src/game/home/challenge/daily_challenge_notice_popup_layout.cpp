/*
 * Lays out the challenge notice on the shared notice body, adding a row of hearts and the check
 * box that the popup reads and sets.
 */
#include "game/home/challenge/daily_challenge_notice_popup.h"
#include "game/shell/theme/controls.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq {

void BuildDailyChallengeNoticePopup(Engine::SceneObject& root) {
    auto& popup = root.Add<DailyChallengeNoticePopup>();
    Engine::SceneObject& body =
        BuildNotice(popup, "Daily Challenge",
                    "Find each shape in the picture and tap it. Every wrong tap costs a heart, so look closely!", 290);
    Ui::Icon(body, "heart", At::Bottom(-150, 460, {130, 130}));
    // The icons are 130 wide and 150 apart, which leaves gaps of 20.
    Ui::Icon(body, "heart", At::Bottom(0, 460, {130, 130}));
    Ui::Icon(body, "heart_broken", At::Bottom(150, 460, {130, 130}));
    popup.tgDontShow = Ui::CheckBox(body, "Don't show again", At::Bottom(10, 296, {500, Theme::kTouchSize}));
}

}  // namespace Mosaiq
