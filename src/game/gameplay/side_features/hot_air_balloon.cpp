/*
 * Flies the balloon along its way-points and back, each leg starting the next when its move
 * completes. `nextPosIdx` carries the flight between legs, counting up on the way out and down on
 * the way home. A flight ends in Hide, either back at the start, where the caller's delegate is
 * called, or when an ad has earned the cargo.
 */
#include "game/gameplay/side_features/hot_air_balloon.h"

#include "engine/tween/transform_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/items/items.h"
#include "game/gameplay/gameplay_event_manager.h"
#include "game/shell/ads/ads_manager.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using ItemInventoryConstantID::COMPASS_ID;
using ItemInventoryConstantID::GLASS_ID;

constexpr float kFadeSeconds = 0.5F;

}  // namespace

void HotAirBalloon::OnStart() {
    for (const auto& side : {button, rotateBtn}) side->onClick.Add(this, &HotAirBalloon::OnClick);
    Face(true);
    Hide();
}

void HotAirBalloon::Setup(int itemConstantId, int amount) {
    curItemConstantId = itemConstantId;
    curAmount = amount;
    // Another id is still stored and handed over, but the icons keep the picture they had.
    if (itemConstantId != COMPASS_ID && itemConstantId != GLASS_ID) return;
    for (const auto& icon : icons) icon->sprite = itemConstantId == COMPASS_ID ? comprassSprite : glassSprite;
}

void HotAirBalloon::Play(Engine::Delegate<> onCompleted) {
    OnMoveToEndPos = std::move(onCompleted);
    SetToBeginPos();
    ++countPlayTime;
    SetObjectActive(true);
    // A fade-out left by Hide would switch the object off in mid-flight when it completed.
    _tweenFade.Kill();
    canvasGroup->alpha = 0;
    canvasGroup->blocksTouches = true;
    _tweenFade = Engine::FadeTo(*canvasGroup, 1, kFadeSeconds);
    MoveToNextPos();
}

void HotAirBalloon::Hide() {
    _tweenMove.Kill();
    _tweenFade.Kill();
    // Off before the fade begins, so a balloon that is fading away can't be tapped again.
    canvasGroup->blocksTouches = false;
    _tweenFade = Engine::FadeTo(*canvasGroup, 0, kFadeSeconds).OnComplete(this, [this] { SetObjectActive(false); });
}

void HotAirBalloon::SetToBeginPos() {
    nextPosIdx = 0;
    // Needs at least one way-point; `front` on an empty vector is undefined.
    Transform().SetPosition(paths.front()->Position());
}

void HotAirBalloon::MoveToNextPos() {
    Face(true);
    // With five way-points the targets are 1 to 4, and index 5 turns the balloon back. TurnBack
    // then steps from 4, where it already is, down to 0, and ends the flight at -1.
    if (++nextPosIdx == std::ssize(paths)) return TurnBack();
    FlyOn(&HotAirBalloon::MoveToNextPos);
}

void HotAirBalloon::TurnBack() {
    Face(false);
    if (--nextPosIdx >= 0) return FlyOn(&HotAirBalloon::TurnBack);
    Hide();
    OnMoveToEndPos();
}

void HotAirBalloon::Face(bool forward) const {
    button->SetObjectActive(forward);
    rotateBtn->SetObjectActive(!forward);
}

void HotAirBalloon::FlyOn(void (HotAirBalloon::*then)()) {
    _tweenMove.Kill();
    _tweenMove = Engine::MoveTo(Transform(), paths[nextPosIdx]->Position(), velocity)
                     .SpeedBased()
                     .Ease(Engine::Ease::Linear)
                     .OnComplete(this, then);
}

void HotAirBalloon::OnClick() {
    const auto* placement = curItemConstantId == COMPASS_ID ? "button_balloon_compass" : "button_balloon_binoculars";
    AdsManager::Instance()->ShowRewardVideo(placement, Engine::Delegate<>{this, &HotAirBalloon::HandOver});
}

void HotAirBalloon::HandOver() {
    // Stops the flight where it is, so `OnMoveToEndPos` isn't called for a balloon whose cargo was
    // taken.
    Hide();
    GameplayEventManager::Get().OnClickBalloon.Raise(curItemConstantId, curAmount);
}

}  // namespace Mosaiq::Gameplay::Scripts
