/*
 * Holds the controls of the settings popup, which BuildSettingPopup fills in. The change handlers
 * are static, because they work on the sound manager and the saved settings alone and need no
 * popup instance.
 */
#pragma once

#include "engine/ui/controls/slider.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/settings/toggle_switch.h"

namespace Mosaiq {

/// Every change is saved at once.
class SettingPopup : public Popup {
public:
    Engine::Ref<ToggleSwitch> tsHaptic;
    Engine::Ref<Engine::Slider> sdSound;
    Engine::Ref<Engine::Slider> sdMusic;
    Engine::Ref<Engine::Button> btnResetAccount;
    Engine::Ref<Engine::Button> btnShowConsentForm;
    Engine::Ref<Engine::Label> txtVersion;
    // The popup's body, made taller while the consent button is shown, so that the button has room
    // below the rows.
    Engine::Ref<Engine::RectTransform> rtPopup;

    static void OnSoundChanged(float volume);
    static void OnMusicChanged(float volume);
    static void OnHapticSwitchChanged(bool on);
    static void OnAnimationSwitchChanged(bool on);
    static void OnEffectSwitchChanged(bool on);

protected:
    void OnStart() override;
    void ActiveFrame() override;

private:
    void CheckShowConsentForm() const;
    static void OnResetAccountButtonClicked();
    static void OnShowConsentFormButtonClicked();
};

void BuildSettingPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
