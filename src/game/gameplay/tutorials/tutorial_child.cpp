/*
 * Shows and hides the lessons, and records the daily and compass lessons in the save. A fading
 * lesson becomes active before its fade in, and inactive at the end of its fade out. CheckComplete
 * returns true while a lesson is still due, so SetComplete writes only in that case.
 */
#include "game/gameplay/tutorials/tutorial_child.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "game/data/saves/player/ingame_save_data.h"

namespace Mosaiq {

void FadingLesson::Show() {
    SetObjectActive(true);
    animator->Play(kPlay);
}

void FadingLesson::Hide() {
    // A second hide must not start the fade again from full alpha.
    if (animator->PlayingState() != kStop) animator->Play(kStop);
}

void TutorialClickBinocular::Hide() {
    FadingLesson::Hide();
    OnHide();
}

void TutorialClickBinocular2::Setup(float delaySeconds, bool enabled) {
    delayTime = delaySeconds;
    canPlay = enabled;
}

void TutorialClickBinocular2::Show() {
    if (!canPlay) return;
    const auto appear = [this] {
        IsShowing = true;
        FadingLesson::Show();
    };
    StopCountTime();
    _tween = Engine::DelayedCall(this, delayTime, appear).RealTime();
}

void TutorialClickBinocular2::Hide() {
    StopCountTime();
    // A hide during the delay only cancels the count; the fade is for a hint that has appeared.
    if (std::exchange(IsShowing, false)) FadingLesson::Hide();
}

void TutorialDailyClickFirstItem::SetPointerTo(Engine::Transform& parent, Engine::Vec2 worldPosition) const {
    myPointer->SetParent(&parent);
    myPointer->SetPosition(worldPosition);
}

void TutorialDailyClickFirstItem::SetShown(bool shown) const {
    myPointer->Owner().SetActive(shown);
    sentence->SetActive(shown);
}

bool TutorialDailyClickFirstItem::CheckComplete() const {
    return Saved<IngameSaveData>().HasTutorialDailyClickFirstItem();
}

void TutorialDailyClickFirstItem::SetComplete() {
    if (CheckComplete()) Saved<IngameSaveData>().SetDailyClickItemComplete();
}

void TutorialUsingCompass::OnStart() {
    // The lambda reads OnClickToHide at the click, so a delegate assigned later still runs.
    hideBtn->onClick.Add(this, [this] { OnClickToHide(); });
}

bool TutorialUsingCompass::CheckComplete() const {
    return Saved<IngameSaveData>().HasUsingCompass();
}

void TutorialUsingCompass::SetComplete() {
    if (CheckComplete()) Saved<IngameSaveData>().SetClickCompass();
}

}  // namespace Mosaiq
