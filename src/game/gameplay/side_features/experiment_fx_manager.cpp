/*
 * Sends a fixed set of stars out from a sticker and on to the gift. The manager makes the stars
 * once and relaunches them for each burst; each star chains its two legs through the move's
 * completion and raises a shared signal on arrival. A burst has to stop the one before it, because
 * both use the same stars.
 */
#include "game/gameplay/side_features/experiment_fx_manager.h"

#include "engine/core/random.h"
#include "engine/tween/transform_tweens.h"
#include "game/shell/sound/mq_sound_manager.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

using Engine::Vec2;

constexpr float kExploreSpeed = 5;
constexpr float kGiftSpeed = 7;

}  // namespace

void ExperienceStar::Init(Vec2 giftPos, Vec2 explorePos) {
    _giftPos = giftPos;
    _explorePos = explorePos;
}

void ExperienceStar::PlayAnim() {
    SetObjectActive(true);
    Fly(_explorePos, 360, kExploreSpeed, &ExperienceStar::OnMoveToGift);
}

void ExperienceStar::OnMoveToGift() {
    Fly(_giftPos, 0, kGiftSpeed, &ExperienceStar::Arrive);
}

void ExperienceStar::Fly(Vec2 to, float degrees, float speed, void (ExperienceStar::*then)()) {
    // Only the turn is killed here, as it may outlast its leg. The move has either just completed
    // or been killed by StopAnim.
    _tweenRotate.Kill();
    _tweenRotate = Engine::LocalRotateTo(Transform(), degrees, speed, Engine::RotateMode::FastBeyond360)
                       .SpeedBased()
                       .Ease(Engine::Ease::Linear);
    _tweenMove = Engine::MoveTo(Transform(), to, speed).SpeedBased().Ease(Engine::Ease::Linear).OnComplete(this, then);
}

void ExperienceStar::Arrive() {
    // Raised once for each star, so a burst of five that all arrive is heard five times.
    OnMovedToGift().Raise();
    SetObjectActive(false);
    MQSoundManager::Instance()->PlayStarMovedToGift();
}

void ExperienceStar::KillAnim() const {
    _tweenRotate.Kill();
    _tweenMove.Kill();
    // A killed turn leaves the star at whatever angle it had reached.
    Transform().SetLocalRotation(0);
}

void ExperimentFxManager::InitFx() {
    for (int i = 0; i < _setting->maxStar; ++i) {
        // Made inactive, so none is seen before its first PlayAnim.
        myExps.emplace_back(expPb.InstantiateInactive(objectHolder).Get<ExperienceStar>());
    }
}

void ExperimentFxManager::PlayAnim(Vec2 start) const {
    StopAnim();
    const auto spread = [range = _setting->scaleRange] { return Engine::Random::Float(-range, range); };
    for (const auto& star : myExps) {
        star->Transform().SetPosition(start);
        // Each axis has its own draw: from (10, 5) with a range of 2, x falls between 8 and 12 and
        // y between 3 and 7. The gift's position is read now, so a gift that moves later isn't
        // followed.
        star->Init(giftArea->Position(), start + Vec2{spread(), spread()});
        star->PlayAnim();
    }
}

void ExperimentFxManager::StopAnim() const {
    for (const auto& star : myExps) star->KillAnim();
}

}  // namespace Mosaiq::Gameplay::Scripts
