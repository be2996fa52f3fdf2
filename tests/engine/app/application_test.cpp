/*
 * Checks what the application does around a frame: committing preferences, restarting, running
 * background work, delivering touches and laying out the screen. The tests act through the
 * application or its static services, advance frames with Step, and read the outcome from the fake
 * platform or from those services. Restart stands for a new launch, so what survives it must have
 * been stored or derived again from the settings.
 */
#include <latch>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/workers.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace Engine {
namespace {

using Testing::Near;
using Phase = Touch::Phase;
using Applications = Testing::EngineTest;

TEST_F(Applications, AFramesWritesAreOneCommitThatIsTriedUntilItSucceeds) {
    fake.preferences->failing = true;
    Prefs::SetInt("medals", 70);
    Prefs::SetString("bought", "map");
    // The write fails in these frames, yet the error is logged once and not once per frame.
    Step(3);
    EXPECT_EQ(log.TakeErrors("the disk is full"), 1);

    fake.preferences->failing = false;
    Step();
    // Storing the value already held makes no new commit, so the count stays at the one that
    // carried both earlier writes.
    Prefs::SetInt("medals", 70);
    Step();
    EXPECT_EQ(fake.preferences->commits, 1);

    Prefs::DeleteKey("bought");
    Restart();
    EXPECT_EQ(Prefs::GetInt("medals"), 70);
    // A number read as text counts as absent and gives the fallback.
    EXPECT_EQ(Prefs::GetString("medals", "no text"), "no text");
    EXPECT_FALSE(Prefs::HasKey("bought"));
}

TEST_F(Applications, GoingToTheBackgroundSettlesThePreferencesAfterCommittingThem) {
    Prefs::SetInt("medals", 70);
    // The pause must first commit the pending write and then settle that very commit, so its
    // number is one past the current count.
    const int committed = fake.preferences->commits + 1;
    app->SetPaused(true);
    app->SetPaused(true);
    EXPECT_EQ(fake.preferences->settled, std::vector{committed});
    app->SetPaused(false);
    // Losing focus with nothing new to write must not settle again, just as the second pause did
    // not.
    app->SetFocused(false);
    Step();
    EXPECT_EQ(fake.preferences->settled, std::vector{committed});
}

TEST_F(Applications, ARestartForgetsGlobalsAndKeepsTheDeviceId) {
    struct Counter {
        int value = 0;
    };
    Global<Counter>().value = 5;
    const std::string id = App::DeviceId();
    // The seed applies from the next Restart on; two restarts with the same seed must then give
    // the same first draw.
    settings.seed = 99;
    Restart();
    EXPECT_EQ(Global<Counter>().value, 0);
    EXPECT_EQ(App::DeviceId(), id);

    const int draw = Random::Int(0, 1 << 30);
    Restart();
    EXPECT_EQ(Random::Int(0, 1 << 30), draw);
}

TEST_F(Applications, BlockedWorkHoldsUpNoOtherAndResultsReturnToTheMainThread) {
    constexpr int kJobs = 8;
    // Each job waits here until all eight are running, so a pool that ran fewer at a time would
    // never finish.
    std::latch allRunning(kJobs);
    int results = 0;
    for (int i = 0; i < kJobs; ++i) {
        Workers::Run([&] {
            allRunning.arrive_and_wait();
            // Posted before the throw, so the result arrives although the job fails. The sum is
            // changed on the main thread, which is why it needs no lock.
            Workers::PostToMainThread([&] { results += Workers::IsMainThread() ? 1 : 0; });
            throw std::runtime_error("boom");
        });
    }
    Step();
    EXPECT_EQ(results, kJobs);
    EXPECT_EQ(log.TakeErrors("boom"), kJobs);
}

TEST_F(Applications, EveryPressGetsItsReleaseInALaterFrame) {
    const auto nextPhase = [this] {
        Step();
        return Input::Touches().at(0).phase;
    };
    // These events all arrive before a frame runs, yet each phase must be seen in a frame of its
    // own. The first touch gives Began, then Ended with a delta of 14 - 10 = 4; the second gives
    // Began, then Cancelled because the focus was lost.
    app->SendTouch(0, Phase::Began, {10, 10});
    app->SendTouch(0, Phase::Ended, {14, 10});
    app->SendTouch(0, Phase::Began, {50, 50});
    app->SetFocused(false);
    EXPECT_EQ(nextPhase(), Phase::Began);
    EXPECT_EQ(nextPhase(), Phase::Ended);
    EXPECT_THAT(Input::Touches().at(0).delta, Near(4, 0));
    EXPECT_EQ(nextPhase(), Phase::Began);
    EXPECT_EQ(nextPhase(), Phase::Cancelled);
    Step();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Applications, AWideWindowKeepsAPortraitScreenInItsMiddle) {
    // The screen is 540 wide and centred, leaving (1280 - 540) / 2 = 370 on either side, so the
    // left inset of 40 does not reach it. The top inset does: 720 - 20 = 700.
    app->Resize({1280, 720}, {.left = 40, .top = 20});
    EXPECT_THAT(Screen::SafeArea().size, Near(540, 700));
    EXPECT_THAT(Screen::ToWorld(Screen::FromWindow({640, 0})), Near(0, 5));
}

}  // namespace
}  // namespace Engine
