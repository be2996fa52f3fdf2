#pragma once

#include <string>

#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// Offers new hearts for an ad, and answers through `OnConfirmRefillLife`. The back key declines.
class RefillLifePopup : public Popup {
public:
    Engine::Ref<Engine::Button> confirmBtn;

protected:
    void OnStart() override;
    void OnCloseButtonClicked() override { Answer(false); }
    virtual std::string AdPlacement() const { return "button_heart"; }

private:
    /// An ad that fails leaves the offer open.
    void OnClickConfirmBtn();
    void Answer(bool accepted);
};

class RetryPopup : public RefillLifePopup {
    std::string AdPlacement() const override { return "RetryPopup"; }
};

void BuildRefillLifePopup(Engine::SceneObject& root);
void BuildRetryPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
