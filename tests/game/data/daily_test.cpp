/*
 * Checks the saved records of three daily features: the challenge calendar, the daily reward and
 * the bonus prize. A test launches the game at a chosen time, acts on a record and then launches
 * again or moves the clock, so that both the stored document and the rules for a new day are
 * exercised. Each feature has its own moment of turning over: midnight, 00:01 and just after
 * 07:00. Changes to the game's configuration are put into "design" before the launch that should
 * use them.
 */
#include <nlohmann/json.hpp>

#include "base/events/event_dispatcher.h"
#include "base/prefs/json_date_time.h"
#include "engine/core/time.h"
#include "game/data/event_key.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game_data_test.h"

namespace Mosaiq {
namespace {

using Engine::TimeSpan;
using testing::ElementsAre;
using Testing::TimeZone;

class DailyRecords : public Testing::GameDataTest {
protected:
    static DailyChallengeModeSaveData& Challenge() { return Saved<DailyChallengeModeSaveData>(); }
    static DailyRewardFeatureSaveData& Reward() { return Saved<DailyRewardFeatureSaveData>(); }
    static BonusPrizeSaveData& Prize() { return Saved<BonusPrizeSaveData>(); }
    static std::string Text(Engine::DateTime date) { return date.Format("MM-dd HH:mm"); }

    /// Each is worth as many medals as it takes stickers.
    void LaunchWithMilestones(const std::vector<int>& numbers) {
        // The numbers are copied because the function stays in "design" after this method has
        // returned.
        design = [numbers] {
            auto& milestones = DataConfigs::BonusPrizeConfigData()->MilestoneConfigs;
            milestones.clear();
            for (const int number : numbers) milestones.push_back({number, {Inventory::MakeItem(1, number)}});
        };
        Launch();
    }
};

TEST_F(DailyRecords, NoTwoDaysInARowShareAMap) {
    for (const int maps : {4, 2}) {
        Launch();
        // The number of maps changes after the launch, so the calendar has to be drawn again by
        // hand.
        DataConfigs::DailyChallengeModeConfigData()->MapConfigs.resize(maps);
        Challenge().CreateData();
        // Starts at 0, so the first day is also expected not to use map 0. With two maps the days
        // must then alternate 1, 0, 1, 0.
        int previous = 0;
        std::set<int> used;
        for (const auto& day : Challenge().Days()) {
            EXPECT_NE(day->MapIndex(), previous);
            used.insert(previous = day->MapIndex());
        }
        EXPECT_EQ(std::ssize(used), maps);
    }
}

TEST_F(DailyRecords, ACalendarThatCantBeReadIsDrawnAnewAndTheRestIsKept) {
    Launch();
    Challenge().PlayToday();
    Engine::Json document = Document("DailyChallengeModeSaveData");
    // A number where a list belongs makes only this member unreadable. Today's play, stored in the
    // same document, must survive.
    document["days"] = 3;
    Store("DailyChallengeModeSaveData", document.dump());
    Launch();
    EXPECT_EQ(log.TakeErrors("DailyChallengeModeSaveData is damaged: days is no list"), 1);
    EXPECT_TRUE(Challenge().IsPlayedToday());
    ASSERT_EQ(Challenge().Days().size(), 31U);
    for (std::size_t day = 1; day < Challenge().Days().size(); ++day)
        EXPECT_NE(Challenge().Days()[day]->MapIndex(), Challenge().Days()[day - 1]->MapIndex()) << day;
}

TEST_F(DailyRecords, ASingleMapServesEveryDay) {
    design = [] { DataConfigs::DailyChallengeModeConfigData()->MapConfigs.resize(1); };
    Launch();
    ASSERT_EQ(Challenge().Days().size(), 31U);
    // The rule that neighbouring days differ cannot hold with a single map and has to give way.
    for (const auto& day : Challenge().Days()) EXPECT_EQ(day->MapIndex(), 0);
}

TEST_F(DailyRecords, TheCalendarTurnsOverByDayAndByMonth) {
    struct Case {
        const char* now;
        bool sameDay, sameMonth;
        int daysOfMonth;
    };
    LaunchAt("2026-01-30T00:00:00");
    // Each case starts from the state and date that the previous one left, so the flags compare
    // neighbouring rows and not the first date. The last row repeats the day and month of the row
    // before it, two years later, so the year has to count as well.
    for (const auto& [now, sameDay, sameMonth, daysOfMonth] : {Case{"2026-01-30T23:59:59", true, true, 31},
                                                               {"2026-01-31T00:00:00", false, true, 31},
                                                               {"2026-02-01T00:00:00", false, false, 28},
                                                               {"2028-02-01T00:00:00", false, false, 29}}) {
        SCOPED_TRACE(now);
        Challenge().PlayToday();
        Challenge().GetDailyChallenge(3)->SetCompleteAndClaimReward();
        LaunchAt(now);
        EXPECT_EQ(Challenge().IsPlayedToday(), sameDay);
        EXPECT_EQ(Challenge().GetDailyChallenge(3)->IsCompleted(), sameMonth);
        EXPECT_EQ(Challenge().CurDay().Date(), Engine::DateTime::Parse(now)->Date());
        EXPECT_EQ(Challenge().NumberDaysOfMonth(), daysOfMonth);
    }
}

TEST_F(DailyRecords, AChallengeIsReportedByItsMapNotItsDay) {
    Launch();
    // Days are counted from 1, so this is entry 19 of the stored list.
    const auto day = Challenge().GetDailyChallenge(20);
    // Map index 2 is reported as level 3 in the events, while the level log keeps the bare index
    // and cuts 61.5 seconds to 61.
    day->SetMapIndex(2);
    day->LogStart();
    day->SetGameplayData({.timePlayed = 61.5F});
    day->SetCompleteAndClaimReward();

    EXPECT_THAT(TakeEvents(),
                ElementsAre("level_start level=03 modeplay=daily", "Level start=level_3_daily_start",
                            "Replay_map replay_lose=level_3_replay",
                            "earn_virtual_currency virtual_currency_name=medal value=20 source=complete_daily_map",
                            "warehouse", "checkpoint_map_daily_03",
                            "af_level_achieved af_level=3 af_modeplay=daily af_score=0 af_replay=True",
                            "level_complete level=03 modeplay=daily", "Level win=level_3_daily_win", "warehouse"));
    EXPECT_TRUE(log.Has(R"(LevelLog [2,61,0,"daily","Pass"])"));
    EXPECT_EQ(Document("DailyChallengeModeSaveData")["days"][19]["ic"], true);
    EXPECT_EQ(StoredAmount(1), 20);
}

TEST_F(DailyRecords, APlayIsFreeOnceInAWhileOrPaidFor) {
    LaunchAt("2026-03-05T10:00:00");
    // A free play sets the next one ten minutes ahead. One second early the call changes nothing,
    // and at the exact moment it counts again.
    for (const auto& [now, ready] : {std::pair{"10:00:00", "10:10"}, {"10:09:59", "10:10"}, {"10:10:00", "10:20"}}) {
        LaunchAt(std::string("2026-03-05T") + now);
        Challenge().PlayFreeTime();
        EXPECT_EQ(Challenge().ReadyFreePlayTime().Format("HH:mm"), ready);
    }

    EXPECT_EQ(Challenge().BuyPlay("panel"), ErrorCode::NotEnough);
    // One medal more than the price, so the single medal left afterwards shows that the price was
    // taken once.
    Give(1, static_cast<int>(DataConfigs::DailyChallengeModeConfigData()->PlayPrice->Amount()) + 1);
    EXPECT_EQ(Challenge().BuyPlay("panel"), ErrorCode::Success);
    EXPECT_EQ(StoredAmount(1), 1);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::EndsWith("item_name=play_daily_challenge source=panel")));
}

TEST_F(DailyRecords, TheRewardMovesOnByOneDayFromItsMoment) {
    LaunchAt("2026-03-05T00:00:30");
    // The moment itself already counts: at 00:01:00 the index moves on. Turning the clock back
    // changes nothing. After a week away the index still moves by one only, and the next moment is
    // set from the present day.
    for (const auto& [now, index, next] : {std::tuple{"2026-03-05T00:00:59", 0, "03-05 00:01"},
                                           {"2026-03-05T00:01:00", 1, "03-06 00:01"},
                                           {"2026-03-01T12:00:00", 1, "03-06 00:01"},
                                           {"2026-03-13T12:00:00", 2, "03-14 00:01"}}) {
        SetClock(now);
        Reward().CheckNextDay(true);
        EXPECT_EQ(Document("DailyRewardFeatureSaveData")["dri"], index) << now;
        EXPECT_EQ(Text(Reward().NextDay()), next) << now;
    }
}

TEST_F(DailyRecords, EachDayIsClaimedOnceInEveryCycle) {
    design = [] {
        auto& days = DataConfigs::DailyRewardFeatureConfigData()->DailyRewards;
        days = {{1, Inventory::MakeItem(1, 1)}, {2, Inventory::MakeItem(1, 100)}};
    };
    Launch();
    // Indexes on either side of the two days give nothing, as the first total below shows.
    Reward().ClaimReward(-1, false);
    Reward().ClaimReward(2, false);
    // The first claim of a day passes true and pays double: 2 * 1, then 2 * 100 on top, then the
    // same again in the second cycle. The claim after the relaunch adds nothing.
    for (const int medals : {2, 202, 204, 404}) {
        EXPECT_TRUE(Reward().CanClaimToDay());
        Reward().ClaimReward(Reward().DailyRewardIndex(), true);
        Launch();
        EXPECT_FALSE(Reward().CanClaimToDay());
        Reward().ClaimReward(Reward().DailyRewardIndex(), false);
        EXPECT_EQ(OwnedAmount(1), medals);

        fake.device->Advance(TimeSpan::FromDays(1));
        Launch();
        // On the second day the first still counts as claimed. When the cycle starts over, the
        // claims are cleared.
        EXPECT_EQ(Reward().DailyRewardStates()[0]->IsClaimed(), Reward().DailyRewardIndex() == 1);
    }
}

TEST_F(DailyRecords, ThePrizeRestartsJustAfterItsMoment) {
    LaunchAt("2026-03-05T06:59:00");
    Prize().AddSticker(30);
    Prize().ClaimRewards({});
    LaunchAt("2026-03-05T07:00:00");
    // Unlike the daily reward, the prize does not restart at its moment but only after it, so at
    // 07:00:00 the stickers are still there.
    EXPECT_EQ(Prize().CurPrizeSticker(), 30);

    SetClock("2026-03-05T07:00:01");
    Prize().CheckNewDay();
    EXPECT_EQ(Document("BonusPrizeSaveData")["cps"], 0);
    EXPECT_EQ(Prize().GetCurrentMilestone(), Prize().MilestoneSaveDatas()[0]);
    EXPECT_EQ(Text(Prize().PrizeNextDay()), "03-06 07:00");
}

TEST_F(DailyRecords, MilestonesAreClaimedOneByOneAndTheLastRestartsTheTrack) {
    LaunchWithMilestones({10, 25, 50});
    std::vector<int> announced;
    Zeltor::Base::EventDispatcher::Instance().AddListener<EventKey::OnPrizeStickerChanged>(
        this, [&](const EventKey::OnPrizeStickerChanged& event) { announced.push_back(event.AddStickerNumber); });
    // Zero and negative amounts are neither added nor announced, so the count is 4 and the
    // progress towards the first milestone 4 / 10.
    for (const int add : {0, 4, -2}) Prize().AddSticker(add);
    EXPECT_THAT(announced, ElementsAre(4));
    EXPECT_FALSE(Prize().CanClaim());
    EXPECT_FLOAT_EQ(Prize().GetCurrentPrizeProgress(), 0.4F);

    // 30 stickers pass the milestones at 10 and 25, but one claim pays only the first. Progress
    // towards the second would be 20 / 15 and is capped at 1.
    Prize().AddSticker(26);
    Prize().ClaimRewards({});
    EXPECT_EQ(StoredAmount(1), 10);
    EXPECT_EQ(Prize().GetCurrentPrizeProgress(), 1);
    Prize().ClaimRewards({});
    // Progress is measured between milestones: (30 - 25) / (50 - 25) = 0.2.
    EXPECT_FLOAT_EQ(Prize().GetCurrentPrizeProgress(), 0.2F);

    Prize().AddSticker(45);
    // The progress along the whole track is not capped: 75 / 50 = 1.5.
    EXPECT_FLOAT_EQ(Prize().GetPrizeProgress(), 1.5F);
    Prize().ClaimRewards({});
    // 10 + 25 + 50 medals. Claiming the last milestone clears the claims and the stickers,
    // including the 25 beyond the end.
    EXPECT_EQ(StoredAmount(1), 85);
    EXPECT_THAT(Stored("BonusPrizeSaveData"),
                testing::StartsWith(R"({"mss":[{"ic":false},{"ic":false},{"ic":false}],"cps":0,)"));
}

TEST_F(DailyRecords, NothingClaimedMeansNothingRestarted) {
    LaunchWithMilestones({10});
    Prize().AddSticker(9);
    Prize().ClaimRewards({});
    EXPECT_EQ(Prize().CurPrizeSticker(), 9);
    EXPECT_EQ(OwnedAmount(1), 0);

    // Added to the 9 already there, this does not fit into an int. A sum that wrapped to a
    // negative number would leave nothing to claim.
    Prize().AddSticker(std::numeric_limits<int>::max());
    EXPECT_TRUE(Prize().CanClaim());
}

TEST_F(DailyRecords, DaylightSavingKeepsResetTimesOnTheClockAndWaitsAtTheirLength) {
    const TimeZone berlin("Europe/Berlin");
    // The clocks go forward on 29 March, and back on 25 October.
    for (const auto& [now, hoursLeft] : {std::pair{"2026-03-28T07:00:00", 23}, {"2026-10-24T07:00:00", 25}}) {
        LaunchAt(now);
        EXPECT_EQ(Prize().PrizeNextDay().Format("HH:mm"), "07:00");
        EXPECT_EQ(Prize().TimeUntilNextDay(), TimeSpan::FromHours(hoursLeft));
    }

    // This is 02:55 in summer time. The ten minutes end at 01:05 UTC, when the clock shows 02:05
    // again, so six minutes later four are left, whatever the clock on the wall says.
    LaunchAt("2026-10-25T00:55:00Z");
    Challenge().PlayFreeTime();
    LaunchAt("2026-10-25T01:01:00Z");
    EXPECT_EQ(Challenge().TimeUntilFreePlay(), TimeSpan::FromMinutes(4));
}

TEST_F(DailyRecords, AMomentFurtherAheadThanItsFeatureSetsItTakesWhatNowGivesAndTheRestIsKept) {
    struct Case {
        std::string key, member;
        /// The furthest ahead of now that the feature sets it.
        TimeSpan reach;
        // Reads the moment back from the record after a launch.
        std::function<Engine::DateTime()> held;
    };
    const std::vector<Case> cases{
        // A day, and an hour more on the night when the clocks go back.
        {"DailyRewardFeatureSaveData", "nd", TimeSpan::FromHours(25), [] { return Reward().NextDay(); }},
        {"BonusPrizeSaveData", "pnd", TimeSpan::FromHours(25), [] { return Prize().PrizeNextDay(); }},
        {"DailyChallengeModeSaveData", "rfpt", TimeSpan::FromMinutes(10),
         [] { return Challenge().ReadyFreePlayTime(); }},
        // The day turned over today at the latest.
        {"DailyChallengeModeSaveData", "cd", TimeSpan::FromHours(12) - TimeSpan{1},
         [] { return Challenge().CurDay(); }},
    };
    LaunchAt("2026-03-05T12:00:00");
    const Engine::DateTime now = Engine::Time::Now();
    std::vector<Engine::DateTime> fresh;
    // Taken before anything is played. Later launches are at the same time, so a damaged moment
    // must come back as exactly this value.
    for (const Case& c : cases) fresh.push_back(c.held());
    // Gives the documents something to lose: a completed day, a claimed reward and three stickers.
    Challenge().GetDailyChallenge(5)->SetCompleteAndClaimReward();
    Reward().ClaimReward(0, false);
    Prize().AddSticker(3);
    std::map<std::string, Engine::Json> played;
    for (const Case& c : cases) played[c.key] = Document(c.key);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& [key, member, reach, held] = cases[i];
        // The furthest valid moment is kept as stored, while a minute more or four years more
        // counts as damage.
        for (const TimeSpan ahead : {reach, reach + TimeSpan::FromMinutes(1), TimeSpan::FromDays(4 * 365)}) {
            const bool damaged = ahead > reach;
            SCOPED_TRACE(member + " " + (now + ahead).Format("yyyy-MM-dd HH:mm:ss"));
            // Puts all documents back first, since the launch in the round before may have
            // rewritten them.
            for (const auto& [otherKey, document] : played) Store(otherKey, document.dump());
            Engine::Json document = played.at(key);
            document[member] = Zeltor::Base::JsonDateTime(now + ahead);
            Store(key, document.dump());
            LaunchAt("2026-03-05T12:00:00");

            EXPECT_EQ(held(), damaged ? fresh[i] : now + ahead);
            EXPECT_EQ(log.TakeErrors(key + " is damaged: " + member + " is "), damaged ? 1 : 0);
            Engine::Json kept = Document(key);
            // Without the one changed member both documents must be equal, so repairing a moment
            // may not touch its neighbours.
            kept.erase(member);
            document.erase(member);
            EXPECT_EQ(kept, document);
        }
    }
}

TEST_F(DailyRecords, AJourneyKeepsThePendingMomentsAndTheNextOnesAreLocal) {
    LaunchAt("2026-03-31T14:00:00Z");
    Challenge().GetDailyChallenge(31)->SetCompleteAndClaimReward();
    Challenge().PlayFreeTime();

    // There it is 11 at night, and soon the first of April.
    const TimeZone tokyo("Asia/Tokyo");
    Launch();
    // The wait belongs to an instant, so a change of time zone neither shortens nor extends it.
    EXPECT_EQ(Challenge().TimeUntilFreePlay(), TimeSpan::FromMinutes(10));
    EXPECT_TRUE(Challenge().GetDailyChallenge(31)->IsCompleted());

    LaunchAt("2026-04-01T09:00:00");
    // The calendar goes by the local date, and in Tokyo April has begun.
    EXPECT_FALSE(Challenge().GetDailyChallenge(31)->IsCompleted());
    // The pending reward moment was set before the journey. 00:01 UTC is 09:01 in Tokyo, so a
    // minute earlier the index has not moved.
    EXPECT_EQ(Reward().DailyRewardIndex(), 0);
    LaunchAt("2026-04-01T09:01:00");
    EXPECT_EQ(Reward().DailyRewardIndex(), 1);
    // Once the pending moment has passed, the next one is set by the local clock, at 00:01 in
    // Tokyo.
    EXPECT_EQ(Text(Reward().NextDay()), "04-02 00:01");
}

}  // namespace
}  // namespace Mosaiq
