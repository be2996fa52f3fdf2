/*
 * Runs the start-up as two routines side by side: one loads the configs and sets up saves, sound
 * and consent, the other moves the loading bar by time alone. They meet in isCompletedLoading,
 * which the first sets and the second waits for before it changes the scene. Saves are read after
 * SetupSaveLoad has run, both for the sound and for the choice of the next scene.
 */
#include "game/startup/logo_scene_start.h"

#include "base/helpers/yielder.h"
#include "engine/app/app.h"
#include "engine/core/time.h"
#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"
#include "game/data/home_input_transporter.h"
#include "game/data/saves/player/game_setting_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/data/saves/setup_save_load.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/scenes/level_starts.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"
#include "game/startup/cheats.h"
#include "sdk/consent/vantor_ump.h"
#include "services/ads/mediation_sdk.h"
#include "services/services.h"

namespace Mosaiq {

namespace Yielder = Zeltor::Base::Helper::Yielder;

namespace {

constexpr float kPauseSeconds = 0.5F;

}  // namespace

void LogoLoadingProgressBar::ForceFillBar(float pct) {
    BaseProgressBar::ForceFillBar(pct);
    // The cast drops the fraction, so 0.999 still reads 99% and 100% appears at 1.
    txtProgressValue->text = fmt::format("{}%", static_cast<int>(pct * 100));
}

void LogoSceneStart::OnStart() {
    MQVibration::Init();
    SetupTracking();
    AddCheat();
    StartRoutine(IDelayLoadConfigs());
    StartRoutine(IFakeLoading());
}

void LogoSceneStart::SetupTracking() {
    MQTracking::PreLoad();
}

Engine::Routine LogoSceneStart::IDelayLoadConfigs() {
    co_await Yielder::Wait(delayLoading);
    try {
        co_await DataConfigs::LoadConfigs();
        co_await Yielder::Wait(kPauseSeconds);
        SetupSaveLoad(tutorialUI);
    } catch (const std::exception& error) {
        // isCompletedLoading stays false after this, so IFakeLoading keeps waiting and no scene is
        // opened without its data.
        Engine::App::Fail(error.what());
        co_return;
    }
    MQSoundManager::Instance()->Setup(Saved<GameSettingSaveData>());
    MQSoundManager::Instance()->PlayBackground(true, MQSoundManager::kMusicFadeSeconds);
    Vantor::VantorUMP::ShowConsentForm(InitIronSource, InitAdmob, ShowPopupATT);

    co_await Yielder::Wait(kPauseSeconds);
    isCompletedLoading = true;
}

Engine::Routine LogoSceneStart::IFakeLoading() {
    pbLoading->SetObjectActive(false);
    co_await Yielder::Wait(delayLoading);
    pbLoading->SetObjectActive(true);
    pbLoading->Initialize();
    pbLoading->ForceFillBar(0);
    co_await Engine::NextFrame();

    // Halfway through the 3 seconds this shows 50%. The fill stays below 1 here, and the bar rests
    // there if loading takes longer.
    for (float elapsed = 0; elapsed < fakeLoadingTime;) {
        pbLoading->ForceFillBar(elapsed / fakeLoadingTime);
        elapsed += Engine::Time::DeltaSeconds();
        co_await Engine::NextFrame();
    }
    while (!isCompletedLoading) co_await Engine::NextFrame();

    co_await Yielder::Wait(kPauseSeconds);
    pbLoading->ForceFillBar(1);
    // Gives the full bar one frame before the scene changes.
    co_await Engine::NextFrame();
    ChangeScene();
}

void LogoSceneStart::ChangeScene() {
    auto& flags = Saved<IngameSaveData>();
    if (flags.IsPlayFirstGame()) return LoadHomeScene();
    // The flag is saved before the level opens, so quitting during the lessons leads to the home
    // scene next time.
    flags.SetIsPlayFirstGame(true);
    flags.SaveData();
    LevelStarts::Normal(Saved<NormalModeSaveData>().NormalLevels().front(), LevelStarts::Lessons::DragAndGlass);
}

void LogoSceneStart::LoadHomeScene() {
    HomeInputTransporter::Reset();
    SceneLoader::Instance()->LoadHomeScene();
}

void LogoSceneStart::InitIronSource(bool consentValue) {
    // Consent is passed on before the ads are preloaded, so it is set when the first are
    // requested.
    Services::Get<Services::MediationSdk>().SetConsent(consentValue);
    AdsManager::Instance()->Preload();
}

void LogoSceneStart::InitAdmob() {
    AdsManager::Instance()->InitAdmob();
}

}  // namespace Mosaiq
