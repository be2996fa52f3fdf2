/*
 * Exercises the helpers for number text, random draws, routines, delays, trails and colliders,
 * along with the self-destroying component and the timer. The text tests need no engine; the
 * others run on an engine fixture whose clock moves when a test steps or waits, so timings can be
 * checked exactly. One scene object is made for each test and receives the components under test.
 */
#include <set>

#include "base/components/auto_destroy.h"
#include "base/components/timer.h"
#include "base/helpers/coroutine_helper.h"
#include "base/helpers/engine_helper.h"
#include "base/helpers/number_text.h"
#include "base/helpers/random_helper.h"
#include "engine/core/time.h"
#include "engine/effects/collider.h"
#include "engine/effects/trail.h"
#include "support/engine_test.h"

namespace Zeltor::Base::Helper {
namespace {

using namespace RandomHelper;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

struct Helpers : Testing::EngineTest {
    Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("object");
};

// The sum is touched only after the wait, so a routine stopped or replaced before that leaves no
// trace. The pointer has to stay valid until then.
Engine::Routine AddLater(int* sum, int amount) {
    co_await Engine::Seconds(1);
    *sum += amount;
}

TEST(NumberText, ShortFormsCutAndNeverRoundUp) {
    // Three digits are kept and the rest is cut: 9999 is 9.999K and gives 9.99K, not 10K. Zeros at
    // the end of the fraction go too, so 1004 becomes 1K. The negative number is not shortened.
    for (auto [number, text] : {std::pair{-5000, "-5000"},
                                {999, "999"},
                                {1004, "1K"},
                                {1239, "1.23K"},
                                {9999, "9.99K"},
                                {12345, "12.3K"},
                                {999'999, "999K"},
                                {1'239'000, "1.23M"},
                                {2'147'483'647, "2.14B"}}) {
        EXPECT_EQ(StringHelper::ToShortCurrencyFormat(number), text);
    }
    EXPECT_EQ(StringHelper::ToCurrencyFormat(1'234'567), "1,234,567");
    EXPECT_EQ(StringHelper::ToCurrencyFormat(-123'456), "-123,456");
}

TEST(NumberText, CountdownsShowAllTheirWholeHours) {
    using StringHelper::ToCountdownFormat;
    using StringHelper::ToShortCountdownFormat;
    struct Case {
        Engine::TimeSpan left;
        const char* full;
        const char* brief;
    };
    // Fractions of a second are cut, so 9.9 shows as 09. Days are counted into the hours, 5 * 24 =
    // 120, and the brief form leaves the hours out when they are zero.
    for (const auto& [left, full, brief] :
         {Case{{}, "00:00:00", "00:00"},
          {Engine::TimeSpan::FromSeconds(3 * 60 + 9.9), "00:03:09", "03:09"},
          {Engine::TimeSpan::FromHours(1), "01:00:00", "01:00:00"},
          {Engine::TimeSpan::FromSeconds(26 * 3600 + 3 * 60 + 9), "26:03:09", "26:03:09"},
          {Engine::TimeSpan::FromDays(5), "120:00:00", "120:00:00"}}) {
        EXPECT_EQ(ToCountdownFormat(left), full);
        EXPECT_EQ(ToShortCountdownFormat(left), brief);
    }
}

TEST(NumberText, EachRoundTypeRoundsItsOwnWay) {
    using namespace NumberHelper;
    // 1250 is 1.25K, exactly between two results: Round goes to the even digit, 1.2, and the next
    // type goes up to 1.3.
    EXPECT_EQ(FormatNumber(1250, RoundType::Round, 1), "1.2K");
    EXPECT_EQ(FormatNumber(1250, RoundType::RoundAwayFromZero, 1), "1.3K");
    // Floor and Ceiling go to a whole number of units even though two decimals are asked for, so
    // 1.999999M becomes 1M.
    EXPECT_EQ(FormatNumber(1'999'999, RoundType::Floor, 2), "1M");
    EXPECT_EQ(FormatNumber(1'000'001, RoundType::Ceiling, 2), "2M");
    // Q stands for 10^15 here, and larger numbers keep that unit: 9.22 * 10^18 is 9223Q.
    EXPECT_EQ(FormatNumber(INT64_MAX, RoundType::Floor, 0), "9223Q");
    EXPECT_THROW(FormatNumber(5, RoundType::Round, 16), std::invalid_argument);
}

TEST_F(Helpers, DrawsFollowTheirWeightsAndBounds) {
    std::map<int, int> counts;
    std::set<int> values;
    for (int i = 0; i < 2000; ++i) {
        // The weights are percentages. They add up to 60, so the remaining 40 percent draw nothing
        // and give -1: about 800 of 2000 draws, against 600 for a weight of 30.
        ++counts[RandomWithProbability(std::vector{30, 0, 30})];
        values.insert(RandomInRange(RangeIntValue{2, 4}));
        ASSERT_TRUE(RandomWithProbability(100) && !RandomWithProbability(0));
    }
    // The standard deviation of these counts is about 20 to 22, so a margin of 80 rarely fails by
    // chance.
    EXPECT_NEAR(counts[0], 600, 80);
    EXPECT_EQ(counts[1], 0);
    EXPECT_NEAR(counts[-1], 800, 80);
    EXPECT_THAT(values, ElementsAre(2, 3, 4));
}

TEST_F(Helpers, ABlacklistIsNeverDrawnAndNeverHangsTheDraw) {
    const std::vector all{1, 2, 3, 4};
    // With every value excluded, the single draw returns a zero, which is not in the collection.
    EXPECT_EQ(RandomInCollection(all, all), 0);
    EXPECT_THAT(RandomInCollection(all, 3, false, {2}).value(), UnorderedElementsAre(1, 3, 4));
    // Repeats are allowed here, so the one value left can fill both places. Without repeats, as in
    // the next call, three remaining values cannot fill four places.
    EXPECT_THAT(RandomInCollection(all, 2, true, {1, 2, 3}).value(), ElementsAre(4, 4));
    EXPECT_FALSE(RandomInCollection(all, 4, false, {2}));
    EXPECT_FALSE(RandomInCollection(all, 1, true, all));
    EXPECT_EQ(log.TakeErrors("Can't Random Collection because out of range"), 2);

    std::vector left{1, 2, 3, 4, 5, 6, 7, 8};
    std::vector right = left;
    Shuffle(left, right);
    // Both lists have to receive the same permutation, so that paired entries stay together.
    EXPECT_EQ(left, right);
    EXPECT_FALSE(std::ranges::is_sorted(left));
}

TEST_F(Helpers, ARoutineReplacesTheOneUnderItsId) {
    int sum = 0;
    CoroutineHelper::Start(AddLater(&sum, 1), "id");
    // Takes the place of the first routine before its second is up; had both run, the sum would be
    // 11.
    CoroutineHelper::Start(AddLater(&sum, 10), "id");
    CoroutineHelper::Start(AddLater(&sum, 100), "other");
    CoroutineHelper::Stop("other");
    CoroutineHelper::Stop("other");
    Wait(2);
    EXPECT_EQ(sum, 10);
    EXPECT_EQ(log.Count("coroutine 'other' not found"), 1);
}

TEST_F(Helpers, DelayFrameCountsFramesFromTheCall) {
    auto& host = object->Add<Engine::Component>();
    std::vector<std::int64_t> frames;
    // The longer delay is requested first, so the order of the recorded frames comes from the
    // delays and not from the calls.
    for (const int delay : {2, 0})
        EngineHelper::DelayFrame(host, delay, [&] { frames.push_back(Engine::Time::FrameCount()); });
    Step(5);
    EXPECT_THAT(frames, ElementsAre(0, 2));
}

TEST_F(Helpers, AutoDestroyActsOnlyOnceItHasBeenStarted) {
    auto& fuse = object->Add<AutoDestroy>();
    // Has no effect yet, as the object is still there for the countdown that follows.
    fuse.ForceDestroy();
    fuse.StartAutoDestroy(1, DestroyType::Disable);
    Wait(0.9);
    EXPECT_TRUE(object->IsActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(object->IsActiveSelf());
    fuse.StartAutoDestroy(1, DestroyType::Disable);
    // The type given here overrides the one from the start, so the object is destroyed and not
    // just disabled.
    fuse.ForceDestroy(DestroyType::Destroy);
    EXPECT_FALSE(object);
}

TEST_F(Helpers, AHiddenTrailLeavesNoStreakAndComesBack) {
    auto& trail = object->Add<Engine::Trail>();
    const auto moveTwice = [&] {
        for (int i = 0; i < 2; ++i) {
            object->Transform().SetPosition(object->Transform().Position() + 1.0F);
            Step();
        }
        return trail.PointCount();
    };
    EXPECT_EQ(moveTwice(), 2);
    EngineHelper::HideTrail(trail);
    EngineHelper::ShowTrail(trail);
    // The trail is shown again at once but records nothing during the next two steps, so the moves
    // made meanwhile draw no line. After that it records as before.
    EXPECT_EQ(moveTwice(), 0);
    EXPECT_EQ(moveTwice(), 2);
}

TEST_F(Helpers, CollidersFollowTheirObject) {
    auto& box = object->Add<Engine::BoxCollider>();
    object->Transform().SetLocalRotation(45);
    object->SetTag("wall");
    // The expected results fit a box with sides of 1. Turned by 45 degrees, its corner reaches
    // 0.707 along the x axis, so 0.7 is inside. The next point is 0.636 from the centre along the
    // diagonal, past the side at 0.5.
    EXPECT_TRUE(EngineHelper::IsPointWithinCollider(box, {0.7F, 0}));
    EXPECT_FALSE(EngineHelper::IsPointWithinCollider(box, {0.45F, 0.45F}));
    EXPECT_FALSE(EngineHelper::IsPointWithinCollider(object->Add<Engine::CircleCollider>(), {0.7F, 0}));
    EXPECT_TRUE(EngineHelper::CompareTag(&box, {"door", "wall"}));
    // An empty tag in the list makes the comparison fail, although the right tag follows it.
    EXPECT_FALSE(EngineHelper::CompareTag(&box, {"", "wall"}));
}

TEST_F(Helpers, ATimerCountsWholeSecondsEvenWhileHiddenAndStopsSilently) {
    auto& timer = object->Add<Timer>();
    std::set<double> seen;
    int completions = 0;
    const auto note = [&](Engine::TimeSpan span) { seen.insert(span.TotalSeconds()); };
    timer.Countdown(
        Engine::TimeSpan::FromSeconds(9), note, [&] { completions += 100; }, true);
    // Replaces the countdown above, which neither reports a second nor completes: 9 is not among
    // the seen values, and 100 is not added.
    timer.Countdown(
        Engine::TimeSpan::FromSeconds(2.7), note, [&] { ++completions; }, true);
    object->SetActive(false);
    // Scaled time stands still from here on, so the timer has to run on unscaled time to finish.
    Engine::Time::SetScale(0);
    Wait(10);
    // The 2.7 seconds are reported cut to whole ones: 2, 1 and 0.
    EXPECT_THAT(seen, ElementsAre(0, 1, 2));
    EXPECT_EQ(completions, 1);

    object->SetActive(true);
    // From now on, hiding the object stops the timer. The tick counts up to 3 in 3.5 seconds, and
    // the five hidden seconds add nothing.
    timer.stopOnDisable = true;
    timer.Tick(note, true);
    Wait(3.5);
    object->SetActive(false);
    Wait(5);
    EXPECT_THAT(seen, ElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace Zeltor::Base::Helper
