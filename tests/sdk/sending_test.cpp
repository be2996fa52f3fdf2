/*
 * Checks that a record is delivered once, whatever happens to the server, the app or the run in
 * between. Log writes a property record whose priority is the test's own number, and Posted lists
 * those numbers as the server received them, failed attempts included. A record not yet delivered
 * sits in the stored Request_Queue, from which the next run sends it, so the tests look at the
 * store after a stop and at the server after a restart.
 */
#include <nlohmann/json.hpp>

#include "engine/core/workers.h"
#include "sdk/analytics/dwh_log.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/storage/v_data.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Engine::Json;

class Sending : public Testing::SdkTest {
protected:
    static constexpr const char* kPath = "/property-log";

    /// Started, with the first day's own record out of the way.
    void SetUp() override {
        Start();
        Wait(kSendSeconds);
    }

    static void Log(int number) { DWHLog::Log().PropertyLog("number", "x", number); }
    Json Posted() const { return Column(kPath, "priority"); }

    void BeginAPostThatHangs(int number) {
        server.Hold(kPath);
        Log(number);
        // Returns once the server holds the request, so the post is surely under way when the test
        // goes on.
        StepUntil([&] { return server.IsHoldingARequest(); });
        waitForWorkers = true;
    }
};

TEST_F(Sending, RecordsLoggedWithTheServerDownArriveOnceAfterARestart) {
    server.Stop();
    Log(1);
    Log(2);
    Wait(kSendSeconds);
    Log(3);
    DWHLog::Log().ResourceLog(FlowType::Source, "medal", "1", "medal", 5);
    Quit();
    // Three property records and the resource sum, which had not been sent yet and is put into the
    // queue by the quit.
    EXPECT_EQ(Stored("Request_Queue").size(), 4);
    EXPECT_TRUE(log.Has("Sending message to server fail counting 3"));
    EXPECT_GT(log.TakeErrors("connect"), 0);

    server.Start();
    // The second run must add nothing: a queue that was sent but not cleared would show up as
    // repeated numbers.
    for (int run = 0; run < 2; ++run) {
        Start();
        // The default is a list, so nullopt can only come from the store: the queue was taken over
        // by the run and its entry blanked.
        EXPECT_EQ(VData::Instance().GetOrDefault<std::optional<RequestList>>("Request_Queue", RequestList()),
                  std::nullopt);
        Wait(kSendSeconds);
        EXPECT_THAT(Posted().get<std::vector<int>>(), testing::UnorderedElementsAre(1, 2, 3));
        EXPECT_EQ(Column("/resource-log", "amount"), Json({5}));
    }
}

TEST_F(Sending, RecordsSurviveAQuitBeforeTheSdkHasStartedAndAQuitWhileStopped) {
    Launch();
    // A few frames are too short for the start to finish, so records 1 and 2 are logged by runs
    // that end before they are ready. Record 3 is logged after the focus loss has already saved
    // the queue.
    Step(5);
    Log(1);
    Launch();
    Step(5);
    Log(2);
    Start();
    app->SetFocused(false);
    Log(3);
    Start();
    Wait(kSendSeconds);
    EXPECT_EQ(Posted(), Json({1, 2, 3}));
}

TEST_F(Sending, OnlyAMissingReplyIsTriedAgain) {
    struct Case {
        Services::HttpReply reply;
        bool retried;
        std::string error;
    };
    // "SS", with or without a line break, means accepted. Any other short text is an answer too,
    // so the record is dropped with an error. An empty, failed or overlong reply leaves the
    // outcome open and the record is kept, even if the body of the 500 says "SS".
    for (const auto& [reply, retried, error] : {
             Case{{200, "SS\r\n"}, false, ""},
             {{200, "ss"}, false, "PropertyLog has been sent failed with the response of: ss"},
             {{200, ""}, true, "Empty reply"},
             {{500, "SS"}, true, "InternalServerErrorSS"},
             {{200, std::string(2 << 20, 'S')}, true, "The reply is longer"},
         }) {
        Start();
        server.Answer(kPath, reply);
        Log(1);
        Wait(kSendSeconds);
        Quit();
        EXPECT_EQ(Stored("Request_Queue").size(), retried ? 1 : 0) << error;
        EXPECT_EQ(log.TakeErrors(error) > 0, !error.empty()) << error;
        // Clears the store and its copy so that a record kept by this case does not count in the
        // next.
        std::filesystem::remove(StoreFile());
        std::filesystem::remove(StoreCopy());
    }
}

TEST_F(Sending, ThreeFailuresEndAFlushAndSlowTheRestOfTheRun) {
    server.Answer(kPath, {503});
    for (int number = 1; number <= 4; ++number) Log(number);
    Wait(25);
    // The third failure ends the flush, so 4 is not even tried.
    EXPECT_EQ(Posted(), Json({1, 2, 3}));
    log.TakeErrors("ServiceUnavailable");

    server.Answer(kPath, {200, "SS"});
    Wait(15);
    // Number 4 comes first because the failed records went back behind it.
    EXPECT_EQ(Posted(), Json({1, 2, 3, 4, 1, 2, 3}));
    Log(5);
    Wait(15);
    // The run stays slow although the server has recovered: 15 seconds are not enough for number
    // 5, but 20 more are.
    EXPECT_EQ(Posted().size(), 7);
    Wait(20);
    EXPECT_EQ(Posted().size(), 8);
}

TEST_F(Sending, TheQueueKeepsTheNewest101) {
    for (int number = 1; number <= 150; ++number) Log(number);
    Start();
    Wait(kSendSeconds);
    EXPECT_EQ(Posted().size(), 101);
    // Of 1 to 150 the oldest 49 are dropped, which leaves 50 to 150, and 150 - 50 + 1 = 101.
    EXPECT_EQ(Posted().front(), 50);
}

TEST_F(Sending, QuittingDoesNotWaitForAHangingServerAndKeepsThePost) {
    BeginAPostThatHangs(1);
    // Real time, not the test's own clock, since the question is whether Quit blocks the thread.
    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(Stored("Request_Queue").size(), 1);
    EXPECT_EQ(log.TakeErrors("The application quit"), 1);
}

TEST_F(Sending, APostThatSpansAStopIsNeitherLostNorSentTwice) {
    for (const bool continuesFirst : {false, true}) {
        for (const int status : {200, 503}) {
            SCOPED_TRACE(fmt::format("{} {}", continuesFirst, status));
            server.Answer(kPath, {status, "SS"});
            BeginAPostThatHangs(1);
            app->SetPaused(true);
            // The post is still unanswered, so its record has to be saved in case the app never
            // comes back.
            EXPECT_EQ(Stored("Request_Queue").size(), 1);
            if (continuesFirst) app->SetPaused(false);
            server.Release();
            // The reply comes in while the app is stopped, or after it has continued. Either way
            // the store must end up right: emptied by a 200, still holding the record after a 503.
            Engine::Workers::WaitUntilIdle();
            if (continuesFirst) app->SetPaused(true);
            EXPECT_EQ(Stored("Request_Queue").size(), status == 200 ? 0 : 1);
            log.TakeErrors("ServiceUnavailable");

            server.Answer(kPath, {200, "SS"});
            const auto before = Posted().size();
            Start();
            Wait(kSendSeconds);
            // The new run sends the record again only if the first post failed.
            EXPECT_EQ(Posted().size() - before, status == 200 ? 0 : 1);
        }
    }
}

TEST_F(Sending, EveryRecordArrivesOnceWhileStopsRaceWithTheWorkers) {
    constexpr int kRounds = 40;
    // Frames no longer wait for the workers, so stops fall at varying points of a post.
    waitForWorkers = false;
    for (int number = 0; number < kRounds; ++number) {
        Log(number);
        DWHLog::Log().ResourceLog(FlowType::Source, "medal", "1", "medal", 1);
        Wait(2);
        // Focus is lost in rounds 0, 3, 6 and so on and regained in the round after. Round 39 is
        // one of them, so the loop ends stopped.
        app->SetFocused(number % 3 != 0);
    }
    waitForWorkers = true;
    Start();
    Wait(kSendSeconds);

    const auto numbers = Posted().get<std::vector<int>>();
    EXPECT_EQ(numbers.size(), kRounds);
    // With 40 numbers in all, 40 different ones mean that none is missing and none came twice.
    EXPECT_EQ(std::set(numbers.begin(), numbers.end()).size(), kRounds);
    int medals = 0;
    // Flows of several rounds may be summed into one record, so the amounts are compared and not
    // the number of records.
    for (const int amount : Column("/resource-log", "amount")) medals += amount;
    EXPECT_EQ(medals, kRounds);
}

}  // namespace
}  // namespace Vantor
