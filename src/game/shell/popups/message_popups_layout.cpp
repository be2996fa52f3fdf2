/*
 * Builds the widgets of the message popups and hands them to the popup objects, whose code relies
 * on these references. The notices and the question share one body with a title and a message, and
 * add their buttons at its bottom. The loading popup has a bare body and gets no button here.
 */
#include "game/shell/popups/message_popups.h"
#include "game/shell/theme/frames.h"

namespace Mosaiq {

using Engine::SceneObject;

namespace {

constexpr float kButtonRow = 130;

SceneObject& MessageBody(BasePopup& popup, std::string title, std::string message, float extraHeight) {
    // Extra height makes the body taller while the message keeps its place below the top, so the
    // room opens up between the message and the button.
    SceneObject& body = Ui::PopupBody(popup, {900, 620 + extraHeight}, {.title = std::move(title)});
    popup.messageText = Ui::Text(body, "Message", std::move(message), At::TopRow(-245, 280, 60), 48);
    return body;
}

}  // namespace

SceneObject& BuildNotice(NoticePopup& popup, std::string title, std::string message, float extraHeight) {
    SceneObject& body = MessageBody(popup, std::move(title), std::move(message), extraHeight);
    // Set before the button, which takes its first label from it; NoticePopup::ActiveFrame puts
    // the same text back at each showing.
    popup._defaultConfirmText = "OK";
    auto& confirm = Ui::PrimaryButton(body, popup._defaultConfirmText, At::Bottom(0, kButtonRow));
    popup._btnConfirm = confirm;
    popup._txtConfirm = confirm.label;
    return body;
}

void BuildNoticePopup(SceneObject& root) {
    BuildNotice(root.Add<NoticePopup>(), "Notice", "");
}

void BuildShowMedalFeaturePopup(SceneObject& root) {
    // The extra 180 makes the body 800 high in place of 620, which leaves room for the medal.
    auto& body = BuildNotice(root.Add<ShowMedalFeaturePopup>(), "Medals",
                             "Finish pictures to earn medals,<br>and spend them on new places.", 180);
    Ui::Icon(body, "medal", At::Bottom(0, 340, {200, 200}));
}

void BuildConfirmPopup(SceneObject& root) {
    auto& popup = root.Add<ConfirmPopup>();
    SceneObject& body = MessageBody(popup, "Are you sure?", "", 0);
    popup._defaultCancelText = "CANCEL";
    popup._defaultConfirmText = "OK";
    // At 205 to either side and 370 wide, the two buttons leave a gap of 40 between them. Their
    // labels here last only until the popup is shown, when ActiveFrame sets the defaults above.
    auto& cancel = Ui::PlainButton(body, "Cancel", At::Bottom(-205, kButtonRow, {370, Theme::kTouchSize}));
    auto& confirm = Ui::PrimaryButton(body, "Confirm", At::Bottom(205, kButtonRow, {370, Theme::kTouchSize}));
    popup._btnCancel = cancel;
    popup._txtCancel = cancel.label;
    popup._btnConfirm = confirm;
    popup._txtConfirm = confirm.label;
}

void BuildLoadingPopup(SceneObject& root) {
    auto& popup = root.Add<LoadingPopup>();
    SceneObject& body = Ui::BarePopupBody(popup, {600, 520});
    Ui::Rays(body, At::Top(0, -200, {400, 400}));
    popup.messageText =
        Ui::Text(body, "Message", "Loading...", At::BottomRow(50, 100), Theme::kTitleText, Engine::kWhite);
}

}  // namespace Mosaiq
