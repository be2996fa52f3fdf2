#pragma once

#include <string>

#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// A message that comes and goes by itself, and lets touches through.
class ToastPopup : public Popup {
public:
    // Optional; without the first the toast stays.
    Engine::Ref<Zeltor::Base::TweenAnimation> daShowToast;
    Engine::Ref<Zeltor::Base::TweenAnimation> daHideToast;

    void ShowToast(std::string message);

protected:
    void OnInitialize(Zeltor::OtherModules::HUD::HUD& layer) override;

private:
    void FadeAway();
};

/// Answers a tap on something that is not open yet with a toast.
class LockedButton : public Engine::Component {
public:
    Engine::Ref<Engine::Button> btnLocked;
    std::string message;

protected:
    void OnStart() override { btnLocked->onClick.Add(this, &LockedButton::OnLockedButtonClicked); }

private:
    void OnLockedButtonClicked() const { ShowPopup<ToastPopup>()->ShowToast(message); }
};

void BuildToastPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
