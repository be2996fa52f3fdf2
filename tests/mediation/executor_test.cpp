/*
 * Checks that actions handed to AdsEventExecutor run on later frames, in order and from several
 * threads, and that DelayTask counts down, pauses and stops as expected. The executor tests call
 * Initialize, queue work and then step the engine, since a queued action waits for a frame; the
 * Delay tests call Update by hand without an engine.
 */
#include <thread>

#include "engine/scene/scenes.h"
#include "mediation/executor/ads_event_executor.h"
#include "support/engine_test.h"

namespace Zeltor::Mediation {
namespace {

using Executor = Testing::EngineTest;

void LogFromAPlainFunction() {
    Engine::Log::Info("plain function");
}

TEST_F(Executor, RunsEveryActionInOrderAndThoseTheyQueueAFrameLater) {
    AdsEventExecutor::Initialize();
    std::string order;
    const auto event = std::make_shared<Engine::Signal<>>();
    event->Add(this, [&] { order += "b"; });
    // The inner action is queued while the first frame's actions run, so it waits for the next:
    // "ab" after one step, "abc" after two. The throwing action between them is logged and does
    // not stop the rest.
    AdsEventExecutor::ExecuteInUpdate([&] {
        order += "a";
        AdsEventExecutor::ExecuteInUpdate([&] { order += "c"; });
    });
    AdsEventExecutor::ExecuteInUpdate([] { throw std::runtime_error("broken"); });
    AdsEventExecutor::ExecuteInUpdate(LogFromAPlainFunction);
    AdsEventExecutor::InvokeInUpdate(event);

    Step();
    EXPECT_EQ(order, "ab");
    EXPECT_TRUE(log.Has("plain function"));
    EXPECT_EQ(log.TakeErrors("broken"), 1);
    Step();
    EXPECT_EQ(order, "abc");
}

TEST_F(Executor, TakesActionsFromAnyThread) {
    AdsEventExecutor::Initialize();
    int runs = 0;
    {
        // A plain int is enough for the count, because the threads merely queue the increments and
        // Step runs them on the test's thread. The closing brace joins the threads, so the last
        // Step finds whatever was queued after the twenty frames.
        std::vector<std::jthread> threads;
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&runs] {
                for (int i = 0; i < 500; ++i) AdsEventExecutor::ExecuteInUpdate([&runs] { ++runs; });
            });
        }
        Step(20);
    }
    Step();
    EXPECT_EQ(runs, 2000);
}

TEST_F(Executor, IsMadeOnceAndItsQueueOutlivesIt) {
    AdsEventExecutor::Initialize();
    AdsEventExecutor::Initialize();
    ASSERT_EQ(Engine::Scenes::Roots().size(), 1U);
    Engine::Scenes::Roots().front()->SetActive(false);
    EXPECT_FALSE(AdsEventExecutor::IsActive());

    // Queued while the executor is inactive; the action waits until Initialize brings an active
    // one back, then runs once.
    AdsEventExecutor::ExecuteInUpdate(LogFromAPlainFunction);
    AdsEventExecutor::Initialize();
    Step();
    EXPECT_EQ(log.Count("plain function"), 1);
}

TEST_F(Executor, TicksATaskOnceAStepHoweverOftenItWasAdded) {
    AdsEventExecutor::Initialize();
    int fired = 0;
    const auto task = std::make_shared<DelayTask>(1, [&] { ++fired; });
    task->Start();
    AdsEventExecutor::AddTask(task);
    AdsEventExecutor::AddTask(task);
    // Ticked twice a step, the one second delay would run out after about half a second.
    Wait(0.95);
    EXPECT_EQ(fired, 0);
    Wait(2);
    EXPECT_EQ(fired, 1);
}

TEST(Delay, FiresOneStepAfterItsCountdownEnds) {
    // A delay of 0.1 takes five steps of 0.02 to count down and a sixth to fire; a delay of 0
    // still needs one.
    for (const auto& [delay, expectedSteps] : {std::pair{0.0F, 1}, {0.1F, 6}, {1.0F, 51}}) {
        bool fired = false;
        DelayTask task(delay, [&] { fired = true; });
        task.Start();
        int steps = 0;
        for (; !fired; ++steps) task.Update(0.02F);
        EXPECT_EQ(steps, expectedSteps) << delay;
    }
}

TEST(Delay, PausesAndStops) {
    int fired = 0;
    DelayTask task(0, [&] { ++fired; });
    task.Start();
    task.Pause();
    task.Update(1);
    EXPECT_EQ(fired, 0);
    task.Resume();
    task.Update(1);
    EXPECT_EQ(fired, 1);

    // The count carries over from the part above: stopping without completion leaves it at 1,
    // stopping with it calls the action at once and makes 2. The Update after either stop adds
    // nothing.
    for (const bool complete : {false, true}) {
        task.Start();
        task.Stop(complete);
        task.Update(1);
        EXPECT_EQ(fired, complete ? 2 : 1);
    }
}

}  // namespace
}  // namespace Zeltor::Mediation
