/*
 * Lays out the offline popup, whose dismiss setting leaves its two buttons as the way out.
 */
#include "game/shell/scenes/others_service.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

void BuildInternetConectionPopup(Engine::SceneObject& root) {
    auto& popup = root.Add<InternetConectionPopup>();
    auto& body = Ui::PopupBody(popup, {900, 780}, {.title = "No Internet", .dismiss = Ui::Dismiss::Never});
    Ui::Icon(body, "wifi", At::Top(0, -230, {200, 200}));
    popup.messageText =
        Ui::Text(body, "Message", "Please check your connection<br>and try again.", At::TopRow(-440, 160, 60), 48);
    popup._btnCancel = Ui::PlainButton(body, "Close", At::Bottom(-205, 130, {370, Theme::kTouchSize}));
    // At 205 to either side and 370 wide, the two buttons stand 410 - 370 = 40 apart.
    popup._btnConfirm = Ui::PrimaryButton(body, "Retry", At::Bottom(205, 130, {370, Theme::kTouchSize}));
}

}  // namespace Mosaiq
