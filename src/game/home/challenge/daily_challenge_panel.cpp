/*
 * Runs the challenge calendar: it shows the month, the selected day, the wait for a free play and
 * the price of a paid one. Refresh redraws all of it from the save, both on opening and when the
 * countdown ends. Free and paid plays both end in GoToGameplay, which starts the challenge of the
 * selected day.
 */
#include "game/home/challenge/daily_challenge_panel.h"

#include "base/helpers/number_text.h"
#include "engine/core/time.h"
#include "game/data/configs/data_configs.h"
#include "game/home/challenge/daily_challenge_notice_popup.h"
#include "game/home/shop/payments.h"
#include "game/shell/scenes/level_starts.h"

namespace Mosaiq {

using Engine::DateTime;
using Engine::TimeSpan;

namespace {

DailyChallengeModeSaveData& Challenges() {
    return Saved<DailyChallengeModeSaveData>();
}

}  // namespace

void DailyChallengePanel::OnStart() {
    btnTimePlay->onClick.Add(this, &DailyChallengePanel::OnTimePlayButtonClicked);
    btnBuyPlay->onClick.Add(this, &DailyChallengePanel::OnBuyPlayButtonClicked);
}

void DailyChallengePanel::ActiveFrame() {
    BasePanel::ActiveFrame();
    // Only opening the panel goes back to the current day; the Refresh at the end of a countdown
    // keeps the player's choice.
    selectedDay = Challenges().CurDay().Day();
    Refresh();
}

void DailyChallengePanel::Refresh() {
    ShowMonth();
    ShowDay(selectedDay);
    for (int i = 0; i < std::ssize(dayofWeeks); ++i) dayofWeeks[i]->ShowSelected(i == Engine::Time::Now().DayOfWeek());
    ShowFreePlay();
    priceDisplayer->SetModel(DataConfigs::DailyChallengeModeConfigData()->PlayPrice).Show();
}

// The days turn over only at start-up, so their month stays on show when the clock has passed into the next.
void DailyChallengePanel::ShowMonth() {
    const DateTime today = Challenges().CurDay();
    const int blanks = DateTime::FromDate(today.Year(), today.Month(), 1).DayOfWeek();
    // Null entries push the first of the month to its weekday's column. If DayOfWeek gives 3,
    // three blanks come first, and a month of 31 days gets a capacity of 34.
    std::vector<ChallengeDayPtr> days(blanks);
    days.insert(days.end(), Challenges().Days().begin(), Challenges().Days().end());

    challengeDayCollector->SetOnSelected({this, &DailyChallengePanel::OnDailyChallengeSelected})
        .SetItems(std::move(days))
        .SetCapacity(blanks + DateTime::DaysInMonth(today.Year(), today.Month()))
        .Show();
    txtMonth->text = today.Format("MMMM");
}

void DailyChallengePanel::ShowFreePlay() {
    const TimeSpan wait = Challenges().TimeUntilFreePlay();
    const bool ready = wait <= TimeSpan{};
    btnTimePlay->SetInteractable(ready);
    if (ready) {
        // A countdown left from an earlier refresh must not write over the label.
        timer->Stop();
        txtTime->text = "Free Play";
        return;
    }
    const auto showWait = [this](TimeSpan left) {
        txtTime->text = "Remain<br>" + Zeltor::Base::Helper::StringHelper::ToShortCountdownFormat(left);
    };
    // Shows the wait at once rather than leaving the old text until the countdown's first call.
    showWait(wait);
    timer->Countdown(
        wait, showWait, [this] { Refresh(); }, true);
}

void DailyChallengePanel::ShowDay(int day) const {
    const ChallengeDayDisplayer* cell = challengeDayCollector->GetDisplayerByDay(day);
    // With no cell for the day, the previous details and highlight stay as they are.
    if (!cell) return;
    const DailyChallengeSaveData& challenge = *cell->Model();
    txtName->text = challenge.MapConfig().MapName;
    imgMap->sprite = challenge.MapConfig().MapImage();
    rewardDisplayer->SetModel(challenge.Config().Reward).Show();
    cell->HighlightSelected(*rtHighlight);
}

void DailyChallengePanel::OnDailyChallengeSelected(ChallengeDayDisplayer& cell) {
    // Blank cells have no model to read here; their Show turns the select button off.
    selectedDay = cell.Model()->Config().DayNumber;
    ShowDay(selectedDay);
}

void DailyChallengePanel::OnTimePlayButtonClicked() {
    if (Challenges().DontShowPopup() || isShowingTutorial) return PlayForFree();
    ShowPopup<DailyChallengeNoticePopup>()->SetConfirmText("OKAY").SetOnConfirm(
        Engine::Delegate<>(this, &DailyChallengePanel::PlayForFree));
}

void DailyChallengePanel::OnBuyPlayButtonClicked() {
    // The level starts only if SettlePayment reports success.
    if (SettlePayment(Challenges().BuyPlay("daily_challenge_panel"))) GoToGameplay();
}

void DailyChallengePanel::PlayForFree() {
    Challenges().PlayFreeTime();
    GoToGameplay();
}

void DailyChallengePanel::GoToGameplay() {
    const ChallengeDayDisplayer* cell = challengeDayCollector->GetDisplayerByDay(selectedDay);
    if (!cell) return;
    // The countdown's end would call Refresh, so it is stopped before the level starts.
    timer->Stop();
    LevelStarts::Challenge(cell->Model());
}

}  // namespace Mosaiq
