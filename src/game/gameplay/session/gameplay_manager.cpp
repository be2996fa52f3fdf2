/*
 * Runs a play session: it listens to the board's events and passes each on to the saves, the
 * interface, the sounds, the side features and the tutorial. OnStart takes the mode from the input
 * and subscribes; SetMap then connects the loaded map, which depends on that mode. After that,
 * accepted pieces, wrong taps and button presses arrive as events. The flags hasWon and isEndgame
 * hold back actions that no longer fit once the game is decided.
 */
#include "game/gameplay/session/gameplay_manager.h"

#include "base/events/event_dispatcher.h"
#include "engine/core/time.h"
#include "game/data/home_input_transporter.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/gameplay/drag_mode.h"
#include "game/gameplay/side_features/balloon_offer.h"
#include "game/gameplay/side_features/experiment_fx_manager.h"
#include "game/gameplay/side_features/gameplay_coffe_time.h"
#include "game/gameplay/tools/tool_use.h"
#include "game/gameplay/tutorials/lesson_plan.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/prize/bonus_prize_popup.h"
#include "game/shell/screenshot/screen_shot.h"
#include "game/shell/settings/setting_popup.h"
#include "game/shell/shop/shop.h"
#include "game/shell/sound/click_sound_trigger.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"
#include "modules/inventory/inventory_events.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Inventory::EventKey::OnItemInventoryChanged;
using Zeltor::Base::EventDispatcher;

constexpr float kAppOpenAdDelaySeconds = 10;

}  // namespace

void GameplayManager::OnStart() {
    modePlay = GameplayInputTransporter::Current().ModePlay;
    // Home starts from a fresh input that remembers only the mode just played.
    HomeInputTransporter::Reset().PreModePlay = modePlay;
    startTime = Engine::Time::GameSeconds();

    auto& events = GameplayEventManager::Get();
    events.OnPictureCompleted.Add(this, &GameplayManager::OnPictureCompleted);
    events.OnClickButton.Add(this, &GameplayManager::GetClickButton);
    events.OnDistanceVerified.Add(this, &GameplayManager::GetDistanceVerified);
    events.OnWrongPiece.Add(this, &GameplayManager::GetWrongPiece);
    events.OnClickCorrectPiece.Add(this, &GameplayManager::GetClickCorrectPiece);
    events.OnConfirmRefillLife.Add(this, &GameplayManager::OnRefillLife);

    _ui->Init(modePlay);
    UpdateUI();
    subPictureHolder->SetObjectActive(false);
    if (modePlay != ModePlay::Preview) balloon->Setup(*_setting);
    if (IsDragMode(modePlay)) coffeTime->Setup(*_setting);
}

// Paired with OnDisable, so inventory changes reach the manager only while it is enabled.
void GameplayManager::OnEnable() {
    EventDispatcher::Instance().AddListener<OnItemInventoryChanged>(this, &GameplayManager::GetItemInventoryChanged);
}

void GameplayManager::OnDisable() {
    EventDispatcher::Instance().RemoveListener<OnItemInventoryChanged>(this, &GameplayManager::GetItemInventoryChanged);
}

// Needs modePlay, so it must run after OnStart has read the mode.
void GameplayManager::SetMap(GameplayMap& map, std::string name) {
    myMap = map;
    mapName = std::move(name);
    // A challenge has no sweep, so its picture is in colour from the start too.
    if (!IsDragMode(modePlay)) completedLevelLogic->PlayPreview(map.CoverImg());
    map.Assign(*_ui->navigatedArrow, *_ui->wrongSignal, *_ui->findingCircle);
    map.Assign(GameplayInputTransporter::Current().IsHard);
    // Comes after both Assign calls, which give the map its signals and its difficulty. The
    // tutorial begins last, on a map that is already set up.
    map.Setup(*_setting, *_ui, *subPictureHolder, modePlay);
    _tutorial->Begin(map, *_setting);
}

void GameplayManager::GetDistanceVerified(Engine::Transform& place, int slotId) {
    // Without a current level nothing is recorded and no balloon or break is offered, but the
    // piece still counts as correct below.
    if (const auto level = GameplayInputTransporter::Current().CurLevel()) {
        level->Stick(slotId);
        // Follows Stick, so the offers come after the piece has been recorded.
        balloon->PlayBalloon();
        PlayCoffeTime();
    }
    OnCorrect(place);
    _tutorial->OnPieceAccepted();
}

// The counterpart for pieces that are tapped and not dragged: no slot is recorded here.
void GameplayManager::GetClickCorrectPiece(Engine::Transform& piece) {
    OnCorrect(piece);
    _tutorial->OnPieceFound();
}

void GameplayManager::OnCorrect(Engine::Transform& from) {
    // The prize save can be absent, and then the sticker simply isn't counted towards it.
    if (const auto prize = LocalSaveLoadManager::Get<BonusPrizeSaveData>()) prize->AddSticker(1);
    UpdateUI();
    experimentMng->PlayAnim(from.Position());
}

void GameplayManager::PlayCoffeTime(Engine::Delegate<> onShowed, Engine::Delegate<> onFailed) const {
    // With the picture finished there is nothing left to interrupt, so the caller hears of the
    // failure at once and no offer appears.
    if (hasWon || (myMap && myMap->IsCompletedMap())) return onFailed();
    coffeTime->Show(std::move(onShowed), std::move(onFailed));
}

void GameplayManager::GetWrongPiece(Engine::Transform& /*board*/) {
    if (isEndgame) return;
    MQSoundManager::Instance()->PlayWrongSticker();
    MQVibration::PlayWrongSticker();
    // A wrong piece sounds and vibrates in the other modes too, but only a challenge takes a
    // heart.
    if (modePlay != ModePlay::Challenge) return;

    _ui->DecreaseLife();
    // Checked after the heart has gone: with one left, this mistake brings the count to 0 and ends
    // the game. The tutorial is told in either case.
    if (_ui->HeartsLeft() == 0) OnLoseGame();
    _tutorial->OnWrongTap();
}

void GameplayManager::GetClickButton(UIButtonName button) {
    // Comes before the check, so a press still clicks after the win even though it does nothing
    // more.
    ClickSoundTrigger::OnClickTrigger();
    // Leaving now would cost the player the claim that the end popup is about to offer.
    if (hasWon) return;
    switch (button) {
        case UIButtonName::Setting: ShowPopup<SettingPopup>(); break;
        case UIButtonName::Shop: ShowPopup<ShopPopup>(); break;
        case UIButtonName::Home: OnHomeButtonClicked(); break;
        case UIButtonName::Reward: ShowPopup<BonusPrizePopup>(); break;
        case UIButtonName::Save: ScreenShot(); break;
        // Both tools share UseTool, which tells them apart by the button's name.
        case UIButtonName::FindItem:
        case UIButtonName::NavigatorItem: UseTool(button); break;
    }
}

void GameplayManager::UseTool(UIButtonName tool) const {
    // Between one piece and the next it would be spent on nothing.
    if (!myMap || !myMap->GetNextPiece().first) return;
    // The tutorial hears of the press before the tool acts, so a lesson waiting for it can react
    // first.
    if (tool == UIButtonName::FindItem) {
        _tutorial->OnGlassPressed();
        ToolUse::OnFindItemButtonClicked();
    } else {
        _tutorial->OnCompassPressed();
        ToolUse::OnNavigatorItemButtonClicked();
    }
}

void GameplayManager::ScreenShot(std::function<void(bool)> callback) const {
    screenShot->TakeHiResShot(*myMap->map, mapName, std::move(callback), true);
}

void GameplayManager::SetHasBanner(bool value) {
    UpdateUI();
    hasBanner = value;
}

void GameplayManager::PlayAOA() {
    // Drops a call that is still pending, so asking again restarts the wait and leaves one ad
    // request, not two.
    _tweenAoa.Kill();
    const auto ask = [] { AdsManager::Instance()->ShowAppOpenAd(); };
    // Counts real seconds, so pausing or slowing the game's clock doesn't delay the ad. The ads
    // manager is looked up when the time is up, not now.
    _tweenAoa = Engine::DelayedCall(this, kAppOpenAdDelaySeconds, ask).RealTime();
}

}  // namespace Mosaiq::Gameplay::Scripts
