/*
 * Plays a toast through its stages: the show animation, then the hide animation, then Hide.
 */
#include "game/shell/popups/toast_popup.h"

namespace Mosaiq {

void ToastPopup::OnInitialize(Zeltor::OtherModules::HUD::HUD& layer) {
    Popup::OnInitialize(layer);
    if (daShowToast) daShowToast->Initialize();
    if (daHideToast) daHideToast->Initialize();
}

void ToastPopup::ShowToast(std::string message) {
    SetMessage(std::move(message));
    // Stops the fade-out of an earlier toast, which would otherwise take the new message away.
    if (daHideToast) daHideToast->Stop(false);
    if (daShowToast) daShowToast->Play([this] { FadeAway(); });
}

void ToastPopup::FadeAway() {
    if (!daHideToast) return Hide();
    daHideToast->Play([this] { Hide(); });
}

}  // namespace Mosaiq
