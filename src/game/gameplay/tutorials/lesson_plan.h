#pragma once

#include "game/gameplay/board/gameplay_map.h"
#include "game/gameplay/tutorials/tutorial_gameplay_manager.h"

namespace Mosaiq::Gameplay::Scripts {

/// Follows the course of a level, and gives each lesson when it is due. A lesson stays pending until the player has
/// done what it asks: one that the end of its level cuts short comes again.
class LessonPlan : public Engine::Component {
public:
    Engine::Ref<TutorialGameplayManager> _tutorial;

    /// Once the board is set up.
    void Begin(GameplayMap& board, const GameplaySetting& setting);
    /// Before the board has counted it.
    void OnPieceAccepted();
    void OnPieceFound() const;
    void OnWrongTap() const { _tutorial->PlayHintBinocular2(); }
    void OnGlassPressed() const { _tutorial->StopHintBinocular2(); }
    void OnCompassPressed() const;
    void OnPictureCompleted();

private:
    void BeginDailyLesson();
    void PlayNextTutorialDragSticker();
    void GuideNextDrag();
    void StopGuiding() const;
    void GiveToolLesson();
    template <class UseEvent>
    void GiveFreeUse();

    Engine::Ref<GameplayMap> myMap;
    Engine::Ref<const GameplaySetting> _setting;
    bool hasTutorialDragSticker = false;
    int countTutorialDrag = 0;
    Engine::Tween nextDrag;
    /// What the daily lesson points at.
    Engine::Ref<StickerPiece> dailyTarget;
};

/// The lessons stand on the HUD's tool buttons.
LessonPlan& BuildLessons(Engine::SceneObject& screen, const GameplayUI& ui);

}  // namespace Mosaiq::Gameplay::Scripts
