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

void TutorialGameplayManager::StartPointer(Engine::Transform& begin, StickerPiece& slot, float delay,
                                           GameplayMap& board) {
    StopPointer();
    this->board = board;
    dragging = StartRoutine(ShowDrag(begin, slot, delay));
}

// A player who zooms or pans during a drag may leave the slot out of view. A newcomer copies the hand from the piece
// to the slot, so the hand should finish the drag it began rather than stop at the edge of the screen and start again
// from the tray seconds later: the board brings the slot back as soon as the player lets the picture go, and until
// then the hand waits at the edge of the view nearest to the slot, never off the screen or under the header.
Engine::Routine TutorialGameplayManager::ShowDrag(Engine::Ref<Engine::Transform> begin, Engine::Ref<StickerPiece> slot,
                                                  float delay) {
    Engine::Transform& hand = pointerImg->Transform();
    co_await Engine::RealSeconds(delay);
    // Both go with the map, a little before the scene does.
    while (begin && slot && board) {
        // The player may also have looked elsewhere before the hand sets off, or between its drags.
        board->KeepInView(*slot, pointerImg->RectTransform());
        hand.SetPosition(begin->Position());
        co_await FadeHand(1);
        while (slot && board && StepTowards(*slot)) co_await Engine::NextFrame();
        if (board) board->StopKeepingInView();
        co_await FadeHand(0);
        co_await Engine::RealSeconds(kRepeatSeconds);
    }
}

bool TutorialGameplayManager::StepTowards(const StickerPiece& slot) const {
    Engine::Transform& hand = pointerImg->Transform();
    const Engine::Vec2 destination = slot.Transform().Position();
    if (glm::distance(hand.Position(), destination) <= kArrivalDistance) return false;
    const Engine::Vec2 goal = board->WhereShown(pointerImg->RectTransform(), destination);
    const float distance = glm::distance(hand.Position(), goal);
    if (distance > 0) {
        hand.SetPosition(
            Engine::Lerp(hand.Position(), goal, Engine::Clamp01(Engine::Time::DeltaSeconds() * speed / distance)));
    }
    return true;
}

Engine::Wait TutorialGameplayManager::FadeHand(float alpha) {
    _tweenFade = Engine::FadeTo(*pointerImg, alpha, kFadeSeconds);
    return Engine::Seconds(kFadeSeconds);
}

void TutorialGameplayManager::StopPointer() {
    dragging.Stop();
    if (board) board->StopKeepingInView();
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
