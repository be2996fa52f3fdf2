#pragma once

#include "modules/hud/base_popup.h"
#include "modules/hud/hud.h"

namespace Mosaiq {

using Zeltor::OtherModules::HUD::BasePanel;
using Zeltor::OtherModules::HUD::BasePopup;
using Zeltor::OtherModules::HUD::FrameTemplate;
using Zeltor::OtherModules::HUD::HUDOf;

class HeaderHUD : public HUDOf<HeaderHUD> {
public:
    /// Its panel is always open, so it would swallow every back key.
    bool OnUpdate() override { return false; }
};

/// Shows one screen at a time.
class PanelHUD : public HUDOf<PanelHUD> {};

class PopupHUD : public HUDOf<PopupHUD> {};

/// The base of the game's popups: the back key does what the cross does, and nothing on a popup without one.
class Popup : public BasePopup {
public:
    Frame* Back() override {
        if (closeButton && closeButton->IsActiveAndEnabled() && closeButton->IsInteractable()) OnCloseButtonClicked();
        return this;
    }
};

template <class F>
Engine::Ref<F> ShowPopup() {
    return PopupHUD::Instance()->Show<F>();
}

}  // namespace Mosaiq
