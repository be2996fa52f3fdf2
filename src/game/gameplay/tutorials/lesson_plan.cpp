/*
 * Decides which lesson the player sees and when. Begin picks the daily lesson or the guided drags;
 * each accepted piece then moves the drags on and may bring up the lesson for the glass or the
 * compass. A tool lesson stops the pointer, and GiveFreeUse starts it again once the player has
 * responded. The board and settings stored by Begin are used throughout, so it has to run first.
 */
#include "game/gameplay/tutorials/lesson_plan.h"

#include "base/events/event_dispatcher.h"
#include "game/data/event_key.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/data/saves/player/ingame_save_data.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

/// The glass lesson comes with this guided drag.
constexpr int kGlassLessonDrag = 2;

}  // namespace

void LessonPlan::Begin(GameplayMap& board, const GameplaySetting& setting) {
    myMap = board;
    _setting = setting;
    if (board.CurrentMode() == ModePlay::Challenge) return BeginDailyLesson();

    hasTutorialDragSticker = board.CurrentMode() == ModePlay::Normal && GameplayInputTransporter::Current().HasTutorial;
    _tutorial->SetBinocular2(setting.delayTimeHintClickBinocular2, !hasTutorialDragSticker);
    // A preview has no piece, and neither has a level that was complete already.
    if (!board.GetNextPiece().first) return;
    PlayNextTutorialDragSticker();
    _tutorial->PlayHintBinocular2();
}

void LessonPlan::BeginDailyLesson() {
    TutorialDailyClickFirstItem& lesson = *_tutorial->tutorialDailyClickFirstItem;
    StickerPiece* tutorialPiece = myMap->GetNextPiece().second;
    // Here, as in GiveToolLesson, a true CheckComplete is what lets the lesson go ahead.
    if (!lesson.CheckComplete() || !tutorialPiece) return;

    myMap->OnClickFindPiece();
    lesson.SetPointerTo(*tutorialPiece->Transform().Parent(), tutorialPiece->Transform().Position());
    lesson.Show();
    // Remembered so that OnPieceFound can release the piece from being kept in view.
    dailyTarget = tutorialPiece;
    tutorialPiece->KeepInView(*lesson.pointerReach);
}

void LessonPlan::PlayNextTutorialDragSticker() {
    if (!hasTutorialDragSticker) return;
    // With totalHint at 3, Begin guides the first drag and the next two accepted pieces bring the
    // second and third. The piece after those finds the count at 3, and the tutorial is recorded
    // as completed.
    if (countTutorialDrag < _setting->totalHint) {
        ++countTutorialDrag;
        return GuideNextDrag();
    }
    hasTutorialDragSticker = false;
    Saved<IngameSaveData>().SetTutorialCompleted();
    _tutorial->SetBinocular2(_setting->delayTimeHintClickBinocular2, true);
}

void LessonPlan::GuideNextDrag() {
    // Drops a guide that is still waiting, so that two never start for the same piece.
    StopGuiding();
    // The board deals the next piece only after it has told us of the last.
    nextDrag = Engine::DelayedCall(this, 0, [this] {
        const auto [piece, slot] = myMap->GetNextPiece();
        // With no slot left, or one inside a sub-picture, the player goes on without a pointer.
        if (!slot || slot->IsSubSticker()) return;
        _tutorial->StartPointer(piece->Transform(), *slot, _setting->delayTimeHint, *myMap);
    });
}

void LessonPlan::StopGuiding() const {
    nextDrag.Kill();
    _tutorial->StopPointer();
}

void LessonPlan::OnPieceAccepted() {
    StopGuiding();
    // Has to come before GiveToolLesson, which reads the count raised here. Counting from 0, Begin
    // makes it 1 and the first accepted piece makes it 2, enough for the glass lesson.
    PlayNextTutorialDragSticker();

    _tutorial->StopHintBinocular2();
    // Read after the step above, which may just have recorded the tutorial as completed.
    const auto& flags = Saved<IngameSaveData>();
    if (!flags.HasTutorial() && !flags.HasUsingCompass()) _tutorial->PlayHintBinocular2();
    if (!myMap->IsCompletedMap()) GiveToolLesson();
}

template <class UseEvent>
void LessonPlan::GiveFreeUse() {
    // The player may have left meanwhile.
    if (!myMap) return;
    // Brings back the pointer that the tool lesson stopped.
    GuideNextDrag();
    // Dispatched directly, not through the tool button's path, so no item is taken and no ad is
    // offered.
    Zeltor::Base::EventDispatcher::Instance().Dispatch<UseEvent>();
}

void LessonPlan::GiveToolLesson() {
    TutorialUsingCompass& compass = *_tutorial->tutorialUsingCompass;
    if (_tutorial->IsBinocularClicked() && compass.CheckComplete()) {
        StopGuiding();
        const auto tryCompass = [this, &compass] {
            // Recorded before the use is dispatched, so the lesson already counts as done when
            // listeners react.
            compass.SetComplete();
            compass.Hide();
            GiveFreeUse<EventKey::UseCompass>();
        };
        compass.OnClickToHide = {this, tryCompass};
        compass.Show();
    } else if (!_tutorial->IsBinocularClicked() && countTutorialDrag >= kGlassLessonDrag) {
        StopGuiding();
        _tutorial->ShowBinocular({this, &LessonPlan::GiveFreeUse<EventKey::UseGlass>});
    }
}

void LessonPlan::OnPieceFound() const {
    _tutorial->tutorialDailyClickFirstItem->SetComplete();
    _tutorial->tutorialDailyClickFirstItem->Hide();
    // Empty when no daily lesson was shown in this level.
    if (dailyTarget) dailyTarget->StopKeepingInView();
}

void LessonPlan::OnCompassPressed() const {
    _tutorial->StopHintBinocular2();
    // A player who presses the compass unprompted needs no lesson on it.
    _tutorial->tutorialUsingCompass->SetComplete();
}

void LessonPlan::OnPictureCompleted() {
    // A guide still waiting would otherwise start its pointer after everything has been stopped.
    nextDrag.Kill();
    _tutorial->StopAll();
}

}  // namespace Mosaiq::Gameplay::Scripts
