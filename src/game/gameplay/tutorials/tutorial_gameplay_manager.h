#pragma once

#include "engine/ui/image.h"
#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/tutorials/tutorial_child.h"

namespace Mosaiq::Gameplay::Scripts {

/// The guiding hand and the four lessons. `LessonPlan` says when each is due.
class TutorialGameplayManager : public Engine::Component {
public:
    /// Its pivot is the fingertip.
    Engine::Ref<Engine::Image> pointerImg;
    /// In world units a second.
    float speed = 4;
    Engine::Ref<TutorialClickBinocular> tutorialBinocular;
    Engine::Ref<TutorialClickBinocular2> tutorialBinocular2;
    Engine::Ref<TutorialDailyClickFirstItem> tutorialDailyClickFirstItem;
    Engine::Ref<TutorialUsingCompass> tutorialUsingCompass;

    /// After the delay the hand shows the drag from `begin` to the slot, again and again until it is stopped. It never
    /// leaves the part of the board's view between the header and the tray.
    void StartPointer(Engine::Transform& begin, StickerPiece& slot, float delay, GameplayMap& board);
    void StopPointer();
    void StopAll();

    // The reminder of the glass.
    void SetBinocular2(float delay, bool canPlay) const { tutorialBinocular2->Setup(delay, canPlay); }
    void PlayHintBinocular2() const { tutorialBinocular2->Show(); }
    void StopHintBinocular2() const { tutorialBinocular2->Hide(); }

    /// The glass lesson, unless the glass has been used.
    void ShowBinocular(Engine::Delegate<> onCompleted);
    bool IsBinocularClicked() const { return isBinocularClicked; }
    void SetBinocularClicked();

protected:
    void OnCreate() override;

private:
    Engine::Routine ShowDrag(Engine::Ref<Engine::Transform> begin, Engine::Ref<StickerPiece> slot, float delay);
    /// Moves the hand one frame's way towards the slot; false once it is there.
    bool StepTowards(const StickerPiece& slot) const;
    Engine::Wait FadeHand(float alpha);
    void HideBinocular();

    Engine::RoutineHandle dragging;
    Engine::Ref<GameplayMap> board;
    Engine::Tween _tweenFade;
    Engine::Delegate<> OnBinocularClicked;
    bool isBinocularClicked = false;
};

}  // namespace Mosaiq::Gameplay::Scripts
