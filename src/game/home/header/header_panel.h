/*
 * Declares the header with its medal count, prize button and three further buttons, whose widgets
 * are public so that the layout can fill them in.
 */
#pragma once

#include "game/shell/hud/hud_layers.h"
#include "game/shell/prize/prize_button_gui.h"

namespace Mosaiq {

/// The strip above every home screen.
class HeaderPanel : public BasePanel {
public:
    Engine::Ref<PrizeButtonGUI> _prizeButtonGUI;
    Engine::Ref<Engine::Button> _btnAddMedal;
    Engine::Ref<Engine::Button> _btnSetting;
    Engine::Ref<Engine::Button> _btnCheating;
    Engine::Ref<Engine::Label> txtMedal;

    void ShowMedal() const;
    void ShowPrizeGUI() const { _prizeButtonGUI->Show(); }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void ActiveFrame() override;

private:
    // The click handlers use nothing of the header, so they are registered as plain functions
    // without an instance.
    static void OnAddMedelButtonClicked();
    static void OnSettingButtonClicked();
    static void OnCheatingButtonClicked();
};

void BuildHeaderPanel(Engine::SceneObject& root);

}  // namespace Mosaiq
