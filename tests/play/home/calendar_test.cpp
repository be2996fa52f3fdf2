/*
 * Checks the calendar of daily challenges on the home scene: its layout, the look of its days, and
 * the free and paid plays. A test sets the clock, the medals or the configuration and then opens
 * the Daily tab, so that the panel is filled from the new values. Where the tab is already open,
 * the test goes to the Home tab before changing the clock. What a play costs or starts is read
 * from the saves and from the level that opens.
 */
#include "engine/core/prefs.h"
#include "game/data/configs/data_configs.h"
#include "game/home/challenge/daily_challenge_panel.h"
#include "play/home/home_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::DateTime;
using Engine::TimeSpan;
using testing::Contains;
using testing::StartsWith;

class Calendar : public HomeTest {
protected:
    static DailyChallengeModeSaveData& Challenges() { return Saved<DailyChallengeModeSaveData>(); }
    static const ChallengeDayDisplayer& Day(std::string_view number) {
        // Finds the label with the day's number and climbs to the day that holds it. Numbers have
        // two digits, as in "05".
        return *Find(number).GetInParents<ChallengeDayDisplayer>();
    }
    // The outline sits inside the button of the selected day, so the first text on that button is
    // its number.
    static std::string SelectedDay() { return TextsOn(Find("outline").GetInParents<Engine::Button>()->Owner()).at(0); }

    void OpenOn(std::string_view now) {
        game.Quit();
        // Set while the game is not running, so that start-up already sees the new date. The saves
        // are kept.
        game.Device().SetNow(*DateTime::Parse(now));
        game.Start();
        ArriveHome();
        Open();
    }
    void Open() {
        Tap("Tabs/Daily");
        game.Wait(0.3);
    }
};

TEST_F(Calendar, EveryDayStandsUnderItsWeekdayAndSixRowsFit) {
    struct Case {
        std::string now, month, firstWeekday, lastDay, lastWeekday;
    };
    for (const auto& [now, month, firstWeekday, lastDay, lastWeekday] : {
             Case{"2026-04-10T09:00:00", "April", "Wed", "30", "Thu"},
             {"2026-08-31T09:00:00", "August", "Sat", "31", "Mon"},
             {"2027-02-01T09:00:00", "February", "Mon", "28", "Sun"},
         }) {
        OpenOn(now);
        EXPECT_TRUE(Sees(month));
        // Characters 8 and 9 of the date are the day: "2026-04-10T09:00:00" gives "10".
        EXPECT_EQ(SelectedDay(), now.substr(8, 2));
        EXPECT_NEAR(CentreOf(Find("01")).x, CentreOf(Find(firstWeekday)).x, 1) << month;
        EXPECT_EQ(TextsOn(Find("Days")).back(), lastDay);
        const Engine::Rect last = Drive::WindowRect(Day(lastDay).Owner());
        EXPECT_NEAR(last.Centre().x, CentreOf(Find(lastWeekday)).x, 1) << month;
        // The bottom right corner of the last day is the first to stick out if a row does not fit.
        EXPECT_TRUE(Drive::WindowRect(Find("Calendar")).Contains(last.Max())) << month;
    }
}

TEST_F(Calendar, KeepsSquareDaysAndTheWholePictureOnATallPhone) {
    game.Resize({1080, 2520});
    Open();
    const Engine::Rect day = Drive::WindowRect(Day("15").Owner());
    // A pixel of rounding is allowed.
    EXPECT_LE(day.size.y, day.size.x + 1);
    const Engine::Rect picture = Drive::WindowRect(Find("SelectedDay/Map"));
    const Engine::Vec2 whole = Find("SelectedDay/Map").Get<Engine::Image>()->sprite->size;
    // In a frame relatively taller than the sprite, the picture would have to be stretched or cut
    // at its sides.
    EXPECT_LE(picture.size.y / picture.size.x, whole.y / whole.x + 0.01F);
    EXPECT_TRUE(Drive::WindowRect(Find("Calendar")).Contains(Drive::WindowRect(Day("31").Owner()).Max()));
}

TEST_F(Calendar, DaysLookPastPresentFutureOrCompleted) {
    Challenges().GetDailyChallenge(2)->SetCompleteAndClaimReward();
    Open();
    for (const auto& [day, look] :
         {std::pair{"02", "day_completed"}, {"04", "day_past"}, {"05", "day_today"}, {"06", "day_later"}}) {
        EXPECT_EQ(Day(day).imgBG->sprite->Name(), look);
        // The day is a plain character pointer here, so it is compared through a std::string; two
        // pointers would compare addresses.
        EXPECT_EQ(Day(day).goClaimed->IsActiveSelf(), day == std::string("02"));
    }
    EXPECT_EQ(Find("Today").Parent()->Name(), "Thu");
}

TEST_F(Calendar, AFreePlayIsExplainedAndThenHasToBeWaitedFor) {
    Open();
    Tap("21");
    EXPECT_EQ(SelectedDay(), "21");
    EXPECT_TRUE(Sees(Challenges().GetDailyChallenge(21)->MapConfig().MapName));
    Tap("Free Play");
    WaitFor("OKAY");
    game.Press(Engine::Key::Back);
    // Reading the explanation and going back must not use up the free play.
    EXPECT_LE(Challenges().TimeUntilFreePlay(), TimeSpan{});

    Tap("Free Play");
    Tap("Don't show again");
    Tap("OKAY");
    EXPECT_EQ(ArriveInLevel().CurChallengeLevel, Challenges().GetDailyChallenge(21));
    EXPECT_EQ(Events("Replay_map").size(), 1);

    // Nine minutes and 40 seconds, on top of the time in the level, leave less than a minute of
    // the wait.
    Restart(TimeSpan::FromSeconds(9 * 60 + 40));
    ArriveHome();
    Open();
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("Remain<br>00:")));
    EXPECT_FALSE(Find("Buttons/Free Play").Get<Engine::Button>()->IsInteractable());
    // The button has to come back by itself, with the tab left open.
    WaitUntil([] { return TextsOn(Find("Buttons/Free Play")) == Texts{"Free Play"}; });
    Tap("Free Play");
    // After the restart today is selected again, not the 21st.
    EXPECT_EQ(ArriveInLevel().CurChallengeLevel, Challenges().GetDailyChallenge(5));
}

TEST_F(Calendar, APaidPlayCostsItsPriceOnceAndLeavesTheFreeOne) {
    // One medal short of the price of 10, so the tap leads to the shop and takes nothing.
    SetMedals(9);
    Open();
    Tap("Paid Play");
    Tap("SHOP");
    WaitFor("ShopPanel");
    EXPECT_EQ(Medals(), 9);

    SetMedals(25);
    Open();
    // Looked up once, since the later taps may land when the button has gone. Two fingers and a
    // further tap must start and pay for a single play: 25 - 10 = 15.
    const Engine::Vec2 button = CentreOf(Find("Paid Play"));
    game.Down(0, button);
    game.Down(1, button);
    game.Up(0);
    game.Up(1);
    game.Tap(button);
    EXPECT_EQ(ArriveInLevel().ModePlay, ModePlay::Challenge);
    EXPECT_LE(Challenges().TimeUntilFreePlay(), TimeSpan{});
    GoHome();
    EXPECT_EQ(HeaderMedals(), "15");
}

TEST_F(Calendar, TheMonthStaysPlayableWhenMidnightEndsIt) {
    OpenOn("2026-03-31T23:58:00");
    Tap("Tabs/Home");
    // Moves from 23:58 to 00:03 on 1 April. The calendar must still show March and play its 31st
    // day.
    game.Device().Advance(TimeSpan::FromMinutes(5));
    SetMedals(10);
    Open();
    EXPECT_TRUE(Sees("March"));
    Tap("Paid Play");
    EXPECT_EQ(ArriveInLevel().CurChallengeLevel, Challenges().GetDailyChallenge(31));
}

TEST_F(Calendar, AWaitOfAnHourOrMoreShowsItsHours) {
    // Counted in minutes: 90 shows as 01:29:5x a moment later. The last digit is left open because
    // time runs on while the tab opens.
    DataConfigs::DailyChallengeModeConfigData()->FreePlayTime = 90;
    Challenges().PlayFreeTime();
    Open();
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("Remain<br>01:29:5")));
    Shot("calendar_free_play_hours");
    Tap("Tabs/Home");
    // Less than an hour is left, so the hours drop out of the text.
    game.Device().Advance(TimeSpan::FromMinutes(31));
    Open();
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("Remain<br>58:5")));

    // All of them past a day, as the bonus prize shows them.
    Tap("Tabs/Home");
    // Together with the 31 minutes this ends the first wait, so a new one can begin. 26 hours and
    // 27 minutes must show as 26 hours, not as a day and two hours.
    game.Device().Advance(TimeSpan::FromMinutes(59));
    DataConfigs::DailyChallengeModeConfigData()->FreePlayTime = 26 * 60 + 27;
    Challenges().PlayFreeTime();
    Open();
    EXPECT_THAT(VisibleTexts(), Contains(StartsWith("Remain<br>26:26:5")));
}

TEST_F(Calendar, AClockThatRanYearsAheadHoldsNothingBackOnceItIsSetRight) {
    OpenOn("2030-11-20T14:07:09");
    Tap("Free Play");
    Tap("Don't show again");
    Tap("OKAY");
    ArriveInLevel();
    GoHome();
    // A negative amount stands in the inventory, to be found at the next start together with the
    // dates from 2030.
    Engine::Prefs::SetString("ItemInventorySaveData", R"({"ids":[1,11,12],"ams":[-1000,1,1],"iii":null})");

    OpenOn("2026-03-05T15:00:00");
    for (const char* key :
         {"DailyRewardFeatureSaveData", "BonusPrizeSaveData", "DailyChallengeModeSaveData", "ItemInventorySaveData"})
        EXPECT_EQ(log.TakeErrors(std::string(key) + " is damaged"), 1) << key;
    EXPECT_EQ(HeaderMedals(), "0");
    EXPECT_TRUE(Find("Buttons/Free Play").Get<Engine::Button>()->IsInteractable());
    EXPECT_EQ(TextsOn(Find("Buttons/Free Play")), Texts{"Free Play"});

    // The claim dated 2030 must not keep the reward of the next day from being offered.
    Restart(TimeSpan::FromDays(1));
    WaitFor("Daily Reward");
}

}  // namespace
}  // namespace Testing
