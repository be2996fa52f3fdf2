/*
 * Tests the event trackers against local services that write events to files, and against one
 * whose start the test controls. The fixture plugs in the local services after the application has
 * started, and single tests replace them, make them fail or block their files. Most checks run a
 * frame first, so that background work and frame callbacks are done before files, logs or
 * callbacks are looked at. The install referrer is tested the same way at the end.
 */
#include "engine/core/workers.h"
#include "standins/tracking/local_attribution.h"
#include "standins/tracking/local_product_analytics.h"
#include "standins/tracking/local_referrer.h"
#include "support/analytics_file.h"
#include "support/engine_test.h"
#include "support/stand_in.h"
#include "tracking/device_origin.h"
#include "tracking/zelt_appsflyer_tracking.h"
#include "tracking/zelt_firebase_tracking.h"
#include "tracking/zelt_tracking_demo.h"

namespace Zeltor::Tracking {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Its dependency check ends when the test says so.
struct SlowAnalytics : Services::ProductAnalytics {
    // Empty until a tracker asks for the check; a test may call it only after that.
    std::function<void(Services::DependencyStatus)> finishCheck;
    std::vector<std::string> events;

    // Keeps the callback instead of calling it, which leaves the tracker waiting for as long as
    // the test likes.
    void CheckAndFixDependencies(std::function<void(Services::DependencyStatus)> done) override { finishCheck = done; }
    // Recorded among the events, so a test also sees that collection is switched on before the
    // first of them is sent.
    void SetCollectionEnabled(bool) override { events.emplace_back("enabled"); }
    void LogEvent(const std::string& name, const Services::AnalyticsParameters&) override { events.push_back(name); }
};

class Trackers : public EngineTest {
protected:
    StandIns::LocalProductAnalytics& product =
        ProvideStandIn<Services::ProductAnalytics, StandIns::LocalProductAnalytics>();
    StandIns::LocalAttribution& attribution = ProvideStandIn<Services::Attribution, StandIns::LocalAttribution>();
};

TEST(Parameters, KeepTheirOrderAndTheFirstValueOfAName) {
    auto builder = ParameterBuilder::Create();
    // The second "z" is dropped and the first keeps its place in front. 1 << 40 does not fit into
    // 32 bits, so it shows that large numbers are not cut.
    builder.Add("z", 1).Add("a", "text").Add("z", 2).Add("flag", true).Add("big", std::int64_t{1} << 40).Add("x", 0.5);
    EXPECT_THAT(builder.BuildString(), ElementsAre(Pair("z", "1"), Pair("a", "text"), Pair("flag", "True"),
                                                   Pair("big", "1099511627776"), Pair("x", "0.5")));
    // The object form keeps the number 1, where the text form above gives "1".
    EXPECT_EQ(builder.BuildObject().front().second, ParameterBuilder::Value(1));
}

TEST_F(Trackers, BothWriteAnEventWithItsParametersAsText) {
    ZeltTrackingDemo::Preload();
    ZeltTrackingDemo::LogEvent("win", ParameterBuilder::Create().Add("level", 3).Add("replay", false));
    ZeltTrackingDemo::LogEvent("bare");
    Step();

    for (const std::string tracker : {"product", "attribution"}) {
        const auto lines = AnalyticsLines(tracker);
        ASSERT_EQ(lines.size(), 2U) << tracker;
        EXPECT_EQ(lines[0].dump(), R"({"event":"win","parameters":{"level":"3","replay":"False"}})");
        EXPECT_EQ(lines[1].dump(), R"({"event":"bare","parameters":{}})");
    }
    // Two, as each of the two trackers logs the event. An event without parameters is logged
    // without the slash.
    EXPECT_EQ(log.Count("EventName = win / level=3 replay=False"), 2);
    EXPECT_FALSE(log.Has("bare /"));
}

TEST_F(Trackers, EventsWaitForTheDependencyCheckAndKeepTheirOrder) {
    auto& slow = ProvideStandIn<Services::ProductAnalytics, SlowAnalytics>();
    auto& tracker = ZeltFirebaseTracking::Instance();
    tracker.LogEvent("a");
    // Queued between "a" and "b", this runs while the queue is being emptied, so it is told
    // `false`. The event it logs then must line up behind "b", which was waiting already, and not
    // overtake it.
    tracker.Push([&](bool atOnce) { tracker.LogEvent(atOnce ? "early" : "during the flush"); });
    tracker.LogEvent("b");
    EXPECT_THAT(slow.events, IsEmpty());

    slow.finishCheck(Services::DependencyStatus::Available);
    // The queue is empty by now, so this event goes straight through and comes last.
    tracker.LogEvent("c");
    EXPECT_THAT(slow.events, ElementsAre("enabled", "a", "b", "during the flush", "c"));
}

// Thirty rounds give the two threads many chances to meet at different points. An event logged
// during the flush could be lost, sent twice or overtake older ones; the exact comparison catches
// each of these.
TEST_F(Trackers, AnEventThatRacesTheFlushIsSentOnceAndInOrder) {
    for (int round = 0; round < 30; ++round) {
        auto& slow = ProvideStandIn<Services::ProductAnalytics, SlowAnalytics>();
        auto& tracker = ZeltFirebaseTracking::Instance();
        std::vector<std::string> expected{"enabled"};
        for (int i = 0; i < 300; ++i) {
            // From event 50 on, a worker empties the queue while this thread goes on logging the
            // other 250.
            if (i == 50) Engine::Workers::Run([&slow] { slow.finishCheck(Services::DependencyStatus::Available); });
            // `emplace_back` returns the new string, so what is logged and what is expected can't
            // drift apart.
            tracker.LogEvent(expected.emplace_back(std::to_string(i)));
        }
        // The worker may still be sending, so `events` must not be read before it is done.
        Engine::Workers::WaitUntilIdle();
        ASSERT_EQ(slow.events, expected);
        // The next round plugs in a new service, and the tracker must start afresh with it.
        tracker.Dispose();
    }
}

TEST_F(Trackers, ServicesThatFailedToStartAreSentNothing) {
    product.failCheck = true;
    attribution.failStart = true;
    ZeltAppsflyerTracking::Instance()->getConversionData = true;
    ZeltTrackingDemo::Preload();
    // Logged before the failure is known, and once more below after it: neither the waiting event
    // nor the late one may be sent.
    ZeltTrackingDemo::LogLogin("guest");
    Step(2);
    ZeltTrackingDemo::LogLogin("guest");

    EXPECT_THAT(TrackedEvents("product"), IsEmpty());
    EXPECT_THAT(TrackedEvents("attribution"), IsEmpty());
    EXPECT_EQ(log.Count("Could not resolve the dependencies: Unavailable"), 1);
    EXPECT_TRUE(log.Has("OnConversionData Failed: "));
}

TEST_F(Trackers, AttributionHoldsNothingBackAndHearsConversionsOnlyWhenAsked) {
    const auto tracker = ZeltAppsflyerTracking::Instance();
    // Unlike the tracker that queues events until its check ends, this one drops what comes before
    // `Preload`.
    tracker->LogEvent("too early");
    EXPECT_FALSE(tracker->Available());
    tracker->Preload();
    tracker->SetCUID("player");
    tracker->LogEvent("in time");
    Step();

    EXPECT_TRUE(tracker->Available());
    ASSERT_THAT(TrackedEvents("attribution"), ElementsAre("in time"));
    EXPECT_EQ(AnalyticsLines("attribution")[0]["user"], "player");
    EXPECT_FALSE(log.Has("OnConversionData"));
}

TEST_F(Trackers, AFileThatCannotBeWrittenDoesNotReachTheCaller) {
    // A plain file takes the name of the folder that the events are written to, so every write
    // there fails.
    std::ofstream(Engine::App::DataFolder() / "analytics") << "in the folder's place";
    ZeltTrackingDemo::Preload();
    Step();
    EXPECT_NO_THROW(ZeltTrackingDemo::LogEvent("win"));
    // Both trackers try to write, which makes two errors. They must be taken here, or the log
    // would fail the test at its end.
    EXPECT_EQ(log.TakeErrors(), 2);
}

TEST_F(Trackers, TheReferrerIsReportedOrItsError) {
    auto& service = ProvideStandIn<Services::InstallReferrer, StandIns::LocalReferrer>();
    const struct {
        Services::ReferrerAnswer answer;
        std::string heard;
        // An empty answer calls neither callback and logs nothing. An error without a message is
        // heard as "Unknown" and logs one error fewer than one with a message.
        int errors;
    } cases[] = {
        {{}, "", 0},
        {{.referrer = "poster"}, "success poster", 0},
        {{.error = {{2, "busy"}}}, "fail busy", 3},
        {{.error = {{2, std::nullopt}}}, "fail Unknown", 2},
    };
    for (const auto& c : cases) {
        service.answer = c.answer;
        std::string heard;
        AndroidReferrer::GetInstallReferrer([&](const std::string& text) { heard += "success " + text; },
                                            [&](const std::string& text) { heard += "fail " + text; });
        Step();
        EXPECT_EQ(heard, c.heard);
        // Taking the errors also clears them, so the next case counts only its own.
        EXPECT_EQ(log.TakeErrors(), c.errors) << c.heard;
    }
}

}  // namespace
}  // namespace Zeltor::Tracking
