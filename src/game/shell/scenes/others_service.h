#pragma once

#include "base/singletons/singleton_component.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// Stays up for as long as the device is offline. Its two buttons do the same.
class InternetConectionPopup : public Popup {
public:
    Engine::Ref<Engine::Button> _btnConfirm;
    Engine::Ref<Engine::Button> _btnCancel;

protected:
    void OnStart() override;

private:
    void OnConfirm();
};

/// Watches the connection, in every scene that can show a popup.
class OthersService : public Zeltor::Base::SingletonBindAlive<OthersService> {
public:
    static bool HasInternet();

protected:
    void OnFrame() override;

private:
    Engine::Ref<InternetConectionPopup> internetConnectPopup;
};

void BuildInternetConectionPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
