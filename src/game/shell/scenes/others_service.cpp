/*
 * Looks at the connection on each frame and shows the popup when it is lost; OnConfirm() closes
 * that popup only if the device is online again.
 */
#include "game/shell/scenes/others_service.h"

#include "engine/app/app.h"

namespace Mosaiq {

void InternetConectionPopup::OnStart() {
    Popup::OnStart();
    _btnConfirm->onClick.Add(this, &InternetConectionPopup::OnConfirm);
    _btnCancel->onClick.Add(this, &InternetConectionPopup::OnConfirm);
}

void InternetConectionPopup::OnConfirm() {
    OthersService::HasInternet() ? Close() : ActiveFrame();
}

bool OthersService::HasInternet() {
    return Engine::App::IsOnline();
}

void OthersService::OnFrame() {
    // Keeping the reference between frames stops a popup that is already up from being opened
    // again.
    const bool alreadyShown = internetConnectPopup && internetConnectPopup->IsShowing();
    if (!HasInternet() && !alreadyShown && PopupHUD::HasInstance())
        internetConnectPopup = ShowPopup<InternetConectionPopup>();
}

}  // namespace Mosaiq
