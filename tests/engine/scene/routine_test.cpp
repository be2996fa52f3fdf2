/*
 * Checks how long routines wait, how nested ones pass on errors, and what stops them. The
 * coroutines at the top count their progress through a pointer, since they run on across frames,
 * and the tests step those frames and read the count.
 */
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

Routine CountAfter(Wait wait, int* count) {
    co_await wait;
    ++*count;
}

Routine FailLater() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CountTwiceThenFail(int* count) {
    ++*count;
    co_await CountAfter(Seconds(0.1F), count);
    co_await FailLater();
    ++*count;
}

// The shared pointer is copied into the coroutine, so its use count falls back to one only when
// the coroutine itself has been freed.
Routine DestroyThenCount(SceneObject* object, std::shared_ptr<int> count) {
    object->Destroy();
    ++*count;
    co_await NextFrame();
    ++*count;
}

struct Routines : Testing::EngineTest {
    Component& host = SceneObject::Create("host").Add<Component>();
    int count = 0;
};

TEST_F(Routines, WaitsLastTheirTimeOnTheirOwnClock) {
    struct Case {
        Engine::Wait wait;
        float timeScale;
        int frames;
    };
    for (auto [wait, timeScale, frames] :
         {Case{NextFrame(), 0, 1}, {Seconds(0.3F), 1, 18}, {Seconds(0.3F), 0.5F, 36}, {RealSeconds(0.3F), 0, 18}}) {
        Time::SetScale(timeScale);
        count = 0;
        host.StartRoutine(CountAfter(wait, &count));
        // One frame short must not be enough: 0.3 seconds take 18 frames of 1/60 second, and 36 at
        // half speed.
        Step(frames - 1);
        EXPECT_EQ(count, 0) << frames;
        Step();
        EXPECT_EQ(count, 1) << frames;
    }
}

TEST_F(Routines, ANestedRoutineRunsInsideItsCallerAndItsErrorEndsBoth) {
    const RoutineHandle routine = host.StartRoutine(CountTwiceThenFail(&count));
    // The first count comes before any wait, so it happens inside StartRoutine.
    EXPECT_EQ(count, 1);
    Wait(1);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(log.TakeErrors("boom"), 1);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Routines, DeactivatingStopsRoutinesButNotTimers) {
    int ticks = 0;
    host.StartRoutine(CountAfter(Seconds(0.1F), &count));
    host.StartTimer(
        "tick", [&] { ++ticks; }, 0.1F, 0.2F);
    host.SetObjectActive(false);
    host.StartRoutine(CountAfter(NextFrame(), &count));
    EXPECT_EQ(log.TakeErrors("inactive"), 1);
    // The timer fires at 0.1, 0.3 and 0.5 seconds, three times, while the object is inactive.
    Wait(0.5);
    host.SetObjectActive(true);
    host.CancelTimers("tick");
    Wait(1);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(ticks, 3);
}

TEST_F(Routines, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
    const auto steps = std::make_shared<int>();
    host.StartRoutine(DestroyThenCount(&host.Owner(), steps));
    Step(2);
    EXPECT_EQ(*steps, 1);
    EXPECT_EQ(steps.use_count(), 1);
}

}  // namespace
}  // namespace Engine
