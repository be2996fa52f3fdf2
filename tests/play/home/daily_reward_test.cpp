/*
 * Plays the daily reward popup over several days, through its claims, ads and restarts. SetUp
 * leaves the first day unclaimed, and ComeBackAfter restarts the game on a later date and waits
 * for the popup. Rewards are compared with the amounts held before the claim, while Cycle turns
 * the seven days into a short text.
 */
#include "game/home/dailyreward/daily_reward_popup.h"
#include "play/home/home_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::TimeSpan;
using testing::ElementsAre;

class DailyReward : public HomeTest {
protected:
    void SetUp() override {
        // StartAtHome marks today's reward as claimed; this takes it back before home is built, so
        // the popup is due.
        StartAtHome([] { Saved<DailyRewardFeatureSaveData>().DailyRewardStates().front()->SetIsClaimed(false); });
    }

    void ComeBackAfter(double days) {
        Restart(TimeSpan::FromDays(days));
        WaitFor("Daily Reward");
        game.Wait(0.5);
    }
    /// Through the claimed items and the ad that follows them.
    void Continue() {
        Tap("Continue");
        Tap("Close ad");
        WaitUntilGone("Daily Reward");
    }
    /// A letter a day: claimed, today or neither.
    static std::string Cycle() {
        std::string marks;
        for (const auto* day : Find("DailyRewardPopup").GetAllInChildren<DailyRewardDisplayer>()) {
            // Claimed is tested first, so a day that is both claimed and highlighted gives 'c'. On
            // the third day, with two claimed, the text is "ccT----".
            marks += day->goClaimed->IsActiveSelf() ? 'c' : day->goHighlightCurrent->IsActiveSelf() ? 'T' : '-';
        }
        return marks;
    }
    // Added together, so a reward of either kind counts.
    static std::int64_t Tools() { return Glasses() + Compasses(); }
};

TEST_F(DailyReward, NineDaysGoRoundTheCycleAndIntoTheNext) {
    struct Day {
        std::string cycle;
        int medals, tools;
    };
    double away = 0;
    for (const auto& [cycle, medals, tools] : {Day{"T------", 20, 0},
                                               {"cT-----", 0, 1},
                                               {"ccT----", 30, 0},
                                               {"cccT---", 0, 1},
                                               {"ccccT--", 40, 0},
                                               {"cccccT-", 0, 2},
                                               {"ccccccT", 50, 4},
                                               {"T------", 20, 0},
                                               {"cT-----", 0, 1}}) {
        // The first round comes back on the same day, as away is still 0; the later ones come back
        // a day later.
        ComeBackAfter(std::exchange(away, 1));
        EXPECT_EQ(Cycle(), cycle);
        const auto medalsBefore = Medals();
        const auto toolsBefore = Tools();
        // Both taps land on the button, yet the reward must be added once.
        DoubleTap(Find("Body/Claim"));
        Continue();
        EXPECT_EQ(HeaderMedals(), std::to_string(medalsBefore + medals)) << cycle;
        EXPECT_EQ(Tools(), toolsBefore + tools) << cycle;
    }
    Restart();
    WaitFor("HomePanel");
    // Leaves time for a popup to open, so that its absence means something.
    game.Wait(3);
    EXPECT_FALSE(IsAnyPopupOpen());
}

TEST_F(DailyReward, AMissedDayIsGoneAndOnlyAWholeAdDoublesToday) {
    ComeBackAfter(1);
    // The two returns cover four days but put today on the third one, so a longer absence does not
    // skip ahead in the cycle.
    ComeBackAfter(3);
    EXPECT_EQ(Cycle(), "--T----");
    EXPECT_THAT(TextsOn(Find("Day7")), ElementsAre("Day 7", "x50", "x2", "x2"));
    // The missed first day cannot be claimed any more, and an ad closed early doubles nothing, so
    // there are still no medals.
    Tap("Day 1");
    Tap("Claim x2");
    Tap("CloseAd");
    Tap("OK");
    EXPECT_EQ(Medals(), 0);

    Tap("Claim x2");
    WatchAd();
    WaitFor("ClaimedRewardsPopup");
    Continue();
    // The third day is worth 30, doubled by the full ad.
    EXPECT_EQ(HeaderMedals(), "60");
}

TEST_F(DailyReward, TheDayOnShowIsClaimedOnceWhateverTheClockAndTheBackKeyDo) {
    ComeBackAfter(0);
    // Midnight passes with the popup open. The claim must still be for the day on show, worth 20,
    // and the next start must offer the second day.
    game.Device().Advance(TimeSpan::FromDays(1));
    Ads().noFill = true;
    Tap("Claim");
    // Pressed over many frames, so that the key also arrives in the middle of animations and
    // between popups.
    for (int frame = 0; frame < 240; ++frame) game.Press(Engine::Key::Back);
    EXPECT_FALSE(IsAnyPopupOpen());
    EXPECT_EQ(HeaderMedals(), "20");

    ComeBackAfter(0);
    EXPECT_EQ(Cycle(), "cT-----");
}

}  // namespace
}  // namespace Testing
