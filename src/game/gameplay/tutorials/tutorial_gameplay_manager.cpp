#include "game/gameplay/tutorials/tutorial_gameplay_manager.h"

#include "engine/core/time.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/data/saves/player/ingame_save_data.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr float kRepeatSeconds = 1;
constexpr float kArrivalDistance = 0.1F;
constexpr float kFreeGlassDelaySeconds = 0.5F;

}  // namespace

void TutorialGameplayManager::OnCreate() {
    // Only the first launch hands the flag over; the save knows it for every other level.
    isBinocularClicked =
        GameplayInputTransporter::Current().IsBinocularClicked || Saved<IngameSaveData>().IsBinocularClicked();
    tutorialBinocular->OnHide = {this, &TutorialGameplayManager::HideBinocular};
    StopPointer();
}

void TutorialGameplayManager::StartPointer(Engine::Transform& begin, Engine::Transform& destination, float delay,
                                           Engine::Delegate<> beforeEachDrag) {
    StopPointer();
    dragging = StartRoutine(ShowDrag(begin, destination, delay, std::move(beforeEachDrag)));
}

Engine::Routine TutorialGameplayManager::ShowDrag(Engine::Ref<Engine::Transform> begin,
                                                  Engine::Ref<Engine::Transform> destination, float delay,
                                                  Engine::Delegate<> beforeEachDrag) {
    Engine::Transform& hand = pointerImg->Transform();
    co_await Engine::RealSeconds(delay);
    // Both go with the map, a little before the scene does.
    while (begin && destination) {
        beforeEachDrag();
        hand.SetPosition(begin->Position());
        co_await FadeHand(1);
        while (destination) {
            const float distance = glm::distance(hand.Position(), destination->Position());
            if (distance <= kArrivalDistance) break;
            const float step = Engine::Clamp01(Engine::Time::DeltaSeconds() * speed / distance);
            hand.SetPosition(Engine::Lerp(hand.Position(), destination->Position(), step));
            co_await Engine::NextFrame();
        }
        co_await FadeHand(0);
        co_await Engine::RealSeconds(kRepeatSeconds);
    }
}

Engine::Wait TutorialGameplayManager::FadeHand(float alpha) {
    _tweenFade = Engine::FadeTo(*pointerImg, alpha, kFadeSeconds);
    return Engine::Seconds(kFadeSeconds);
}

void TutorialGameplayManager::StopPointer() {
    dragging.Stop();
    _tweenFade.Kill();
    pointerImg->SetAlpha(0);
}

void TutorialGameplayManager::StopAll() {
    StopPointer();
    StopHintBinocular2();
}

void TutorialGameplayManager::ShowBinocular(Engine::Delegate<> onCompleted) {
    if (isBinocularClicked) return;
    OnBinocularClicked = std::move(onCompleted);
    tutorialBinocular->Show();
}

void TutorialGameplayManager::HideBinocular() {
    if (isBinocularClicked) return;
    SetBinocularClicked();
    Engine::DelayedCall(this, kFreeGlassDelaySeconds, OnBinocularClicked).RealTime();
}

void TutorialGameplayManager::SetBinocularClicked() {
    isBinocularClicked = true;
    Saved<IngameSaveData>().SetBinoCularClicked();
}

}  // namespace Mosaiq::Gameplay::Scripts
