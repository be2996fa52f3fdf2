/*
 * Draws the month's cells from the saved challenges and finds a cell by its day. A blank cell has
 * a null model, so its parts are switched off before anything reads the model.
 */
#include "game/home/challenge/calendar.h"

#include <fmt/format.h>

namespace Mosaiq {

void ChallengeDayDisplayer::Show() {
    const bool blank = !Model();
    SetStateSelectButton(!blank);
    imgBG->SetObjectActive(!blank);
    txtDay->SetObjectActive(!blank);
    goClaimed->SetActive(!blank && Model()->IsCompleted());
    if (blank) return;
    txtDay->text = fmt::format("{:02}", Model()->Config().DayNumber);
    imgBG->sprite = Background();
}

void ChallengeDayDisplayer::HighlightSelected(Engine::RectTransform& rtHighlight) const {
    // One frame serves the whole calendar: moving it to this cell takes it off the last.
    rtHighlight.SetParent(rtSelected, Engine::Keep::LocalPlacement);
    rtHighlight.SetAnchoredPosition({});
    rtHighlight.Owner().SetActive(true);
}

const Engine::Sprite& ChallengeDayDisplayer::Background() const {
    // Completion outranks the date. Otherwise, if today is 12, day 13 gets the incoming sprite and
    // day 11 the disabled one.
    if (Model()->IsCompleted()) return completedBGSprite;
    const int day = Model()->Config().DayNumber;
    const int today = Saved<DailyChallengeModeSaveData>().CurDay().Day();
    if (day == today) return currentBGSprite;
    return day > today ? incomingBGSprite : disableBGSprite;
}

ChallengeDayDisplayer* ChallengeDayCollector::GetDisplayerByDay(int day) const {
    return GetDisplayer(Saved<DailyChallengeModeSaveData>().GetDailyChallenge(day));
}

}  // namespace Mosaiq
