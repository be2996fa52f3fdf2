/*
 * Adds optional labels, close buttons and one-time close actions to a tweened frame. Close runs
 * the pre-close action, starts the hide and then runs the close action.
 */
#include "modules/hud/base_popup.h"

#include <utility>

#include "base/helpers/ui_helper.h"

namespace Zeltor::OtherModules::HUD {

using Base::Utilities::UIHelper::SetStateButton;

// A null label is ignored, and a label that gets hidden keeps its old text.
BasePopup& BasePopup::SetText(Engine::Label* label, std::string text, bool show) {
    if (label) label->SetObjectActive(show);
    if (label && show) label->text = std::move(text);
    return *this;
}

BasePopup& BasePopup::SetCloseState(bool interactable, bool show) {
    SetStateButton(closeButton, interactable, show);
    return *this;
}

BasePopup& BasePopup::SetTapState(bool interactable, bool show) {
    SetStateButton(closeTap, interactable, show);
    return *this;
}

BasePopup& BasePopup::OnClose(Engine::Action action) {
    closeAction = std::move(action);
    return *this;
}

BasePopup& BasePopup::OnPreClose(Engine::Action action) {
    preCloseAction = std::move(action);
    return *this;
}

void BasePopup::Close() {
    if (IsHidding()) return;
    SetTapState(false);
    if (preCloseAction) std::exchange(preCloseAction, nullptr)();
    // Taken out before the hide, so the action runs once and may itself show the popup again and
    // set a new closeAction.
    const Engine::Action afterwards = std::exchange(closeAction, nullptr);
    Hide();
    if (afterwards) afterwards();
}

void BasePopup::ActiveFrame() {
    // Shown again while it was closing, it never gets to the end of that hide.
    if (Owner().IsActiveSelf()) SetTapState(true);
    TweenFrame::ActiveFrame();
    // Drops actions left by a showing that ended without Close, which would otherwise run at the
    // end of this one.
    closeAction = preCloseAction = nullptr;
}

void BasePopup::OnHiddenFrame() {
    TweenFrame::OnHiddenFrame();
    SetTapState(true);
}

void BasePopup::OnStart() {
    for (const auto& button : {closeButton, closeTap}) {
        if (button) button->onClick.Add(this, &BasePopup::OnCloseButtonClicked);
    }
}

}  // namespace Zeltor::OtherModules::HUD
