/*
 * Connects the settings popup's controls to the sound manager and the saved settings. OnStart
 * wires the controls, ActiveFrame fills them from the saved values without firing the handlers,
 * and each change handler applies its value and saves straight away. The consent button shows only
 * where a privacy form is required, and the popup's height follows it. Resetting the account goes
 * through a question first.
 */
#include "game/shell/settings/setting_popup.h"

#include "engine/app/app.h"
#include "game/data/home_input_transporter.h"
#include "game/data/saves/player/game_setting_save_data.h"
#include "game/shell/popups/message_popups.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "sdk/consent/vantor_ump.h"

namespace Mosaiq {
namespace {

constexpr float kHeightWithConsent = 1393;
constexpr float kHeight = 1160;

GameSettingSaveData& Settings() {
    return Saved<GameSettingSaveData>();
}

// EaseAllData comes first, because the mixer levels and the music check that follow read the saved
// sound settings. Music that is already playing carries on, since PlayBackground does nothing
// then.
void ResetAccount() {
    LocalSaveLoadManager::Instance().EaseAllData();
    MQSoundManager::Instance()->Load();
    MQSoundManager::Instance()->PlayBackground(true, MQSoundManager::kMusicFadeSeconds);
    HomeInputTransporter::Reset();
    SceneLoader::Instance()->LoadHomeScene();
}

}  // namespace

void SettingPopup::OnStart() {
    Popup::OnStart();
    btnResetAccount->onClick.Add(&OnResetAccountButtonClicked);
    btnShowConsentForm->onClick.Add(&OnShowConsentFormButtonClicked);
    sdSound->onValueChanged.Add(&OnSoundChanged);
    sdMusic->onValueChanged.Add(&OnMusicChanged);
    tsHaptic->OnChangeSwitch = &OnHapticSwitchChanged;
}

void SettingPopup::ActiveFrame() {
    Popup::ActiveFrame();
    txtVersion->text = "Game version: v" + Engine::App::Version();
    sdSound->SetValueSilently(Settings().SoundVolume());
    sdMusic->SetValueSilently(Settings().MusicVolume());
    tsHaptic->ForceSetState(Settings().UseHaptic());
    CheckShowConsentForm();
}

void SettingPopup::CheckShowConsentForm() const {
    const bool required = Vantor::VantorUMP::RequirePrivacyOptionsForm();
    btnShowConsentForm->SetObjectActive(required);
    rtPopup->SetHeight(required ? kHeightWithConsent : kHeight);
}

void SettingPopup::OnSoundChanged(float volume) {
    MQSoundManager::Instance()->SetSFXVolume(volume);
    Settings().SaveData();
}

void SettingPopup::OnMusicChanged(float volume) {
    MQSoundManager& sound = *MQSoundManager::Instance();
    // Read before the new volume goes in, as SetMusicVolume also switches music on or off. Going
    // from 0 to 0.5 thus starts the music if it is not playing; a move from 0.5 to 0.6 leaves it
    // alone.
    const bool wasEnabled = sound.MusicEnable();
    sound.SetMusicVolume(volume);
    Settings().SaveData();
    if (!wasEnabled) sound.PlayBackground(true, MQSoundManager::kMusicFadeSeconds);
}

void SettingPopup::OnHapticSwitchChanged(bool on) {
    Settings().SetUseHaptic(on);
    Settings().SaveData();
}

void SettingPopup::OnAnimationSwitchChanged(bool on) {
    Settings().SetUseAnimation(on);
    Settings().SaveData();
}

void SettingPopup::OnEffectSwitchChanged(bool on) {
    Settings().SetUseVisualEffect(on);
    Settings().SaveData();
}

void SettingPopup::OnShowConsentFormButtonClicked() {
    Vantor::VantorUMP::ShowPrivacyOptionsForm();
}

void SettingPopup::OnResetAccountButtonClicked() {
    ShowQuestion("Reset Account", "Are you sure you want to reset account?\nThis action can't be undo.", "YES",
                 ResetAccount);
}

}  // namespace Mosaiq
