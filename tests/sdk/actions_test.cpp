/*
 * Scheduled actions are checked here by when, where and how often they run, and direct invocations
 * by what they return or keep as an exception. The scheduling tests launch the SDK, schedule work,
 * let time pass with Wait, and compare the recorded cycles with the expected ones. Web requests go
 * to a local test server, which supplies the answers and records what it received.
 */
#include <atomic>

#include "engine/core/files.h"
#include "engine/core/time.h"
#include "sdk/actions/periodic_actions.h"
#include "sdk/actions/web_actions.h"
#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/core/sdk_settings.h"
#include "support/sdk_test.h"

namespace Vantor {
namespace {

using Engine::TimeSpan;
using testing::ElementsAre;

using Actions = Testing::SdkTest;

/// The number of the loop's cycle, which runs about once a second.
int Cycle() {
    // Rounds to the nearest second, so a cycle that comes slightly early or late, at 0.97 or 1.03,
    // still counts as 1.
    return static_cast<int>(Engine::Time::RealSeconds() + 0.5);
}

/// Each run as "NAME CYCLE THREAD", from whichever thread it runs on.
class Runs {
public:
    std::vector<std::string> lines;

    // The returned function keeps a pointer to this object, which must therefore outlive the
    // actions. The lock is needed because pool and main thread append to the same list.
    std::function<void()> Note(std::string name) {
        return [this, name] {
            const std::scoped_lock lock(mutex);
            lines.push_back(fmt::format("{} {} {}", name, Cycle(), Engine::Workers::IsMainThread() ? "main" : "pool"));
        };
    }

private:
    std::mutex mutex;
};

TEST_F(Actions, RunOnceInTheFirstCycleInWhichTheyAreReady) {
    Launch();
    Runs runs;
    Schedule<UnitAction>(runs.Note("plain"));
    Schedule<UnitAction>(runs.Note("cancelled"))->Cancel();
    Schedule<MainThreadAction>(runs.Note("handed over"));
    Schedule<WaitInit>(runs.Note("after init"));
    Schedule<DelayAction>(runs.Note("delayed"), TimeSpan::FromSeconds(2.5));
    const auto failing = Schedule<UnitAction>([] { throw VSdkException("broken"); });
    Wait(6);

    // The delay of 2.5 seconds has not passed in cycle 2, so the action runs in cycle 3. The
    // cancelled one leaves no line.
    EXPECT_THAT(runs.lines, ElementsAre("plain 1 pool", "handed over 1 main", "after init 2 pool", "delayed 3 pool"));
    EXPECT_FALSE(failing->Done());
    EXPECT_EQ(MessageOf(failing->Exception()), "broken");
}

TEST_F(Actions, RepeatThroughFailuresUntilCancelled) {
    Launch();
    std::vector<int> cycles;
    const auto run = [&] {
        cycles.push_back(Cycle());
        throw VSdkException("broken");
    };
    const auto repeat = Schedule<RepeatAction>(run, TimeSpan::FromSeconds(1.5));
    Wait(1.5);
    // The new span comes at 1.5 seconds, when the next run is already due at 1 + 1.5 = 2.5, so
    // that run still falls in cycle 3. From there 3 + 3.5 = 6.5 gives cycle 7.
    repeat->SetTimeSpan(TimeSpan::FromSeconds(3.5));
    Wait(7);
    repeat->Cancel();
    // Long enough for another run, due at about 10.5, to show up if cancelling had failed.
    Wait(7);
    EXPECT_THAT(cycles, ElementsAre(1, 3, 7));
}

TEST_F(Actions, KeepTheirPaceWhenThePlayerSetsTheClock) {
    for (const double clockSetDays : {-1, 1}) {
        SCOPED_TRACE(clockSetDays);
        Launch();
        Runs runs;
        Schedule<RepeatAction>(runs.Note("repeat"), TimeSpan::FromSeconds(4.5));
        Schedule<DelayAction>(runs.Note("delayed"), TimeSpan::FromSeconds(2.5));
        // Set after scheduling, so due times taken from the wall clock would now be a day off. By
        // elapsed time the repeats are due at 1, 5.5 and 10, or after rounding up to a cycle, 1, 6
        // and 11.
        fake.device->SetNow(Engine::Time::UtcNow() + TimeSpan::FromDays(clockSetDays));
        Wait(12);
        EXPECT_THAT(runs.lines, ElementsAre("repeat 1 pool", "delayed 3 pool", "repeat 6 pool", "repeat 11 pool"));
    }
}

TEST_F(Actions, GiveTheirResultsToAWorkerThatWaits) {
    Launch();
    WaitInitOf<int> afterInit([] { return 40; });
    MainThreadActionOf<int> onMain([] { return Engine::Workers::IsMainThread() ? 2 : 0; });
    MainThreadActionOf<int> broken([]() -> int { throw VSdkException("broken"); });
    // Initialisation has not finished, so the attempt returns without a value instead of waiting.
    EXPECT_EQ(afterInit.TryInvoke(), std::nullopt);
    EXPECT_EQ(DelayActionOf<int>([] { return 1; }, TimeSpan()).TryInvoke(), 1);

    std::atomic<int> sum = 0;
    Engine::Workers::Run([&] {
        EXPECT_THROW(broken.TryInvoke(), VSdkException);
        // 40 + 2 gives 42 only if the second function ran on the main thread; elsewhere it returns
        // 0.
        sum = afterInit.InvokeAndGet() + *onMain.TryInvoke();
    });
    // The main thread has to keep stepping, because the worker waits for functions that run there.
    // The sum is stored last, so the actions on this stack are no longer in use when the loop
    // ends.
    StepUntil([&] { return sum != 0; });
    Quit();
    EXPECT_EQ(sum, 42);
    EXPECT_EQ(log.TakeErrors("broken"), 1);
}

TEST_F(Actions, HttpRequestsSendABodyOnlyWhenThereIsOneAndKeepTheirFailure) {
    Launch();
    server.Answer("/missing", {404, "no such page"});
    // A body of nothing but white space counts as none: it arrives empty and without a
    // Content-Type.
    const auto missing = HttpRequest::Post(server.Url() + "/missing", " \n");
    EXPECT_EQ(missing->InvokeAndGet(), "");
    EXPECT_FALSE(missing->Done());
    EXPECT_EQ(MessageOf(missing->Exception()), "NotFoundno such page");
    EXPECT_EQ(server.Received("/missing").at(0).body, "");
    EXPECT_FALSE(server.Received("/missing").at(0).headers.contains("Content-Type"));

    DwhExceptionLog(42).Send();
    Wait(1.5);
    const auto report = server.Received("/exception-log").at(0);
    EXPECT_EQ(report.body, R"({"message":"42"})");
    EXPECT_EQ(report.headers.at("Content-Type"), "application/json");
}

TEST_F(Actions, ProbeTheNetworkAndDownloadFiles) {
    Launch([&] { SdkSettings::Current().probeUrlZh = server.Url() + "/probe"; });
    EXPECT_FALSE(NetCheckRequest().InvokeAndGet());
    // The language selects the probe address, and the Chinese one was pointed at the test server
    // at launch.
    fake.device->info.language = "Chinese";
    EXPECT_TRUE(NetCheckRequest().InvokeAndGet());

    const auto file = dataFolder.Path() / "download";
    for (const int status : {200, 500}) {
        server.Answer("/file", {status, std::to_string(status)});
        FileGetRequest download(server.Url() + "/file", file);
        download.Invoke();
        EXPECT_EQ(download.Done(), status == 200);
        // After the answer 500 the file must still hold the text of the first download.
        EXPECT_EQ(Engine::Files::Read(file), "200");
    }
}

}  // namespace
}  // namespace Vantor
