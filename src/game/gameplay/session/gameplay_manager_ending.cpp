// The ways in which a level ends: won, lost or left.
#include "engine/core/time.h"
#include "game/data/home_input_transporter.h"
#include "game/gameplay/challenge/refill_life_popup.h"
#include "game/gameplay/popups/complete_daily_popup.h"
#include "game/gameplay/popups/complete_level_popup.h"
#include "game/gameplay/session/gameplay_manager.h"
#include "game/gameplay/tutorials/lesson_plan.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

// How long the finished picture takes to play its sweep; the end popup waits a further
// `kEndDelaySeconds` after that.
constexpr float kSweepSeconds = 2;
constexpr float kEndDelaySeconds = 2;
constexpr auto kQuitPlacement = "QuitToHome";

}  // namespace

GameplayManager::Data GameplayManager::Measure() const {
    return {.timePlayed = static_cast<float>(Engine::Time::GameSeconds() - startTime)};
}

// Puts a won level through its ending. The win is recorded first and the picture shown afterwards,
// so leaving during the animation can't lose the result.
void GameplayManager::OnPictureCompleted() {
    Inventory::ItemInventoryController::Instance().StartUseCart(kCompleteRewardCart);
    _tutorial->OnPictureCompleted();
    const auto record = GameplayInputTransporter::Current().CurRecord();
    // Without a record nothing is marked as won or completed, and neither the sweep nor an end
    // popup follows.
    if (!record) return;
    // From here the home button no longer quits, so a tap during the zoom or the sweep can't cut
    // the ending short.
    hasWon = true;
    record->SetGameplayData(Measure());
    CompleteRecord();
    // A challenge has no sweep, so it goes straight to the end popup's delay.
    if (modePlay == ModePlay::Challenge) return OnEndgame(true);
    _ui->HideFooter();
    // The background is read while the picture zooms back, which takes longer.
    const auto background = myMap->backgroundImg->Load();
    myMap->SetToDefaultZoom({this, [this, background] { StartRoutine(PlaySweep(background)); }});
}

void GameplayManager::CompleteRecord() {
    const auto& input = GameplayInputTransporter::Current();
    auto& home = HomeInputTransporter::Current();
    if (modePlay == ModePlay::Normal) {
        nextNormalLevel = input.CurNormalLevel->CompleteLevel();
        // A null next level means there is none to move on to, so home scrolls to the level just
        // played.
        home.ScrollToNormalLevel = nextNormalLevel ? nextNormalLevel : input.CurNormalLevel;
    } else if (modePlay == ModePlay::Challenge) {
        input.CurChallengeLevel->SetCompleteAndClaimReward();
    } else {
        input.CurLevel()->CompleteLevel();
        home.ScrollToMedalLevel = input.CurMedalLevel;
    }
}

// A background that can't be read costs the picture its colour, not the player the win.
Engine::Routine GameplayManager::PlaySweep(std::shared_ptr<const Engine::AssetLoad> background) {
    // The zoom may end before the load does. Sweeping earlier would show a cover whose background
    // isn't there yet.
    co_await background;
    completedLevelLogic->Assign(myMap->configBotArea->Position(), myMap->configTopArea->Position());
    completedLevelLogic->PlayNormal(myMap->CoverImg(), kSweepSeconds, {this, [this] { OnEndgame(true); }});
}

void GameplayManager::OnLoseGame() {
    Engine::Log::Info("Lose Game");
    // The first loss offers a refill. Accepting it clears `hasRefillLife`, so a second loss ends
    // the level without asking.
    if (!hasRefillLife) return OnEndgame(false);
    ShowPopup<RefillLifePopup>();
}

void GameplayManager::OnRefillLife(bool isAccept) {
    if (!isAccept) return OnEndgame(false);
    hasRefillLife = false;
    // Set up again for the same mode, as play goes on with the board as it stands.
    _ui->Init(modePlay);
    MQSoundManager::Instance()->PlayUnlock();
}

void GameplayManager::OnEndgame(bool isWin) {
    // The flag is set by the same step that reads it, so a second ending, won or lost, changes
    // nothing.
    if (std::exchange(isEndgame, true)) return;
    // A lost challenge alone skips this branch. A win gets its popup after two seconds, and a loss
    // in another mode goes home after the same wait.
    if (isWin || modePlay != ModePlay::Challenge) {
        const auto end = [this, isWin] { isWin ? ShowEndPopup() : QuitToHome(); };
        Engine::DelayedCall(this, kEndDelaySeconds, end).RealTime();
        return;
    }
    ShowInterstitialThen(kQuitPlacement, Engine::Delegate<>{this, &GameplayManager::QuitToHome});
    const auto& day = GameplayInputTransporter::Current().CurChallengeLevel;
    day->SetGameplayData(Measure());
    day->LogGameplayFail();
}

void GameplayManager::ShowEndPopup() const {
    if (modePlay == ModePlay::Challenge || modePlay == ModePlay::Picture) {
        ShowPopup<CompleteDailyPopup>();
        return;
    }
    // The frame gets its next level before it is shown; null is passed on when the level has no
    // successor or wasn't a normal one.
    PopupHUD::Instance()->GetFrame<CompleteLevelPopup>()->SetNextNormalLevel(nextNormalLevel);
    ShowPopup<CompleteLevelPopup>();
}

void GameplayManager::OnHomeButtonClicked() {
    // The button can be tapped before SetMap has supplied a map.
    if (myMap) myMap->FinishFolds();
    if (!hasWon) ShowInterstitialThen(kQuitPlacement, Engine::Delegate<>{this, &GameplayManager::QuitToHome});
}

void GameplayManager::QuitToHome() {
    // The home button, the delayed ending and an ad's callback can each lead here, but the scene
    // is loaded and the loss logged once.
    if (std::exchange(isLeaving, true)) return;
    if (const auto record = GameplayInputTransporter::Current().CurRecord()) record->LogLose();
    SceneLoader::Instance()->LoadHomeScene();
}

}  // namespace Mosaiq::Gameplay::Scripts
