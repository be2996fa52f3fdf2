/*
 * Runs the message popups with one button and with two. Showing a popup resets its button texts
 * and actions, the Show helpers then fill in the new message, and a click hides the popup and runs
 * the stored action. Because of that reset, texts and actions must be set after the popup is
 * shown.
 */
#include "game/shell/popups/message_popups.h"

#include <utility>

namespace Mosaiq {
namespace {

void HideThenRun(BasePopup& popup, Engine::Action& action) {
    // The stored action is emptied before anything else happens. It may show the same popup again
    // with a new action, which must be neither wiped nor run by this click.
    const Engine::Action chosen = std::exchange(action, nullptr);
    popup.Hide();
    if (chosen) chosen();
}

}  // namespace

void NoticePopup::OnStart() {
    Popup::OnStart();
    _btnConfirm->onClick.Add(this, &NoticePopup::OnConfirmButtonClicked);
}

// An empty default leaves the text as it is. The action is dropped so that one from an earlier
// showing cannot run for a new message.
void NoticePopup::ActiveFrame() {
    Popup::ActiveFrame();
    if (!_defaultConfirmText.empty()) SetConfirmText(_defaultConfirmText);
    _onConfirm = nullptr;
}

NoticePopup& NoticePopup::SetConfirmText(std::string text) {
    if (_txtConfirm) _txtConfirm->text = std::move(text);
    return *this;
}

NoticePopup& NoticePopup::SetOnConfirm(Engine::Action action) {
    _onConfirm = std::move(action);
    return *this;
}

void NoticePopup::OnConfirmButtonClicked() {
    HideThenRun(*this, _onConfirm);
}

void ConfirmPopup::OnStart() {
    Popup::OnStart();
    _btnConfirm->onClick.Add(this, &ConfirmPopup::OnConfirmButtonClicked);
    _btnCancel->onClick.Add(this, &ConfirmPopup::OnCancelButtonClicked);
}

void ConfirmPopup::ActiveFrame() {
    Popup::ActiveFrame();
    SetConfirmText(_defaultConfirmText).SetCancelText(_defaultCancelText);
    _onConfirm = _onCancel = nullptr;
}

ConfirmPopup& ConfirmPopup::SetConfirmText(std::string text) {
    _txtConfirm->text = std::move(text);
    return *this;
}

ConfirmPopup& ConfirmPopup::SetCancelText(std::string text) {
    _txtCancel->text = std::move(text);
    return *this;
}

ConfirmPopup& ConfirmPopup::SetOnConfirm(Engine::Action action) {
    _onConfirm = std::move(action);
    return *this;
}

ConfirmPopup& ConfirmPopup::SetOnCancel(Engine::Action action) {
    _onCancel = std::move(action);
    return *this;
}

void ConfirmPopup::OnConfirmButtonClicked() {
    HideThenRun(*this, _onConfirm);
}

void ConfirmPopup::OnCancelButtonClicked() {
    HideThenRun(*this, _onCancel);
}

// A caller that wants an action sets it on the returned popup; until then the button only hides
// the notice.
Engine::Ref<NoticePopup> ShowNotice(std::string title, std::string message) {
    auto popup = ShowPopup<NoticePopup>();
    popup->SetTitle(std::move(title)).SetMessage(std::move(message));
    // One that is already on top is not shown anew, and still has its last button.
    popup->SetConfirmText(popup->_defaultConfirmText).SetOnConfirm(nullptr);
    return popup;
}

Engine::Ref<ConfirmPopup> ShowQuestion(std::string title, std::string message, std::string confirmText,
                                       Engine::Action onConfirm) {
    auto popup = ShowPopup<ConfirmPopup>();
    popup->SetTitle(std::move(title)).SetMessage(std::move(message));
    popup->SetConfirmText(std::move(confirmText))
        .SetCancelText("CANCEL")
        .SetOnConfirm(std::move(onConfirm))
        .SetOnCancel(nullptr);
    return popup;
}

}  // namespace Mosaiq
