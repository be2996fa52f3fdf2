/*
 * Checks when components get their hooks, how objects, routines, tweens and scenes end, and what
 * becomes of an error thrown on the way. Probe writes its hooks into the fixture's trace and can
 * run an action inside them, so a test can destroy or throw at an exact moment. Make builds probes
 * through a template, frames are run by hand, and the trace is then compared in order or counted.
 */
#include "engine/core/signal.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its hooks, and runs `during[hook]` inside them.
struct Probe : Component {
    Trace* trace = nullptr;
    std::map<std::string, Action> during;

    void Note(const std::string& hook) {
        // The note comes before the action, so a hook whose action throws or destroys the probe is
        // still on record.
        if (trace) trace->push_back(Name() + ' ' + hook);
        if (during.contains(hook)) during[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnAppQuit() override { Note("quit"); }

    // The text is taken by value because the coroutine runs on after the caller's argument is
    // gone; a reference would dangle.
    Routine NoteAfter(Wait wait, std::string what) {
        co_await wait;
        Note(what);
    }
};

struct Lifecycle : Testing::EngineTest {
    Trace trace;

    // Quitting here, while the trace is still alive, lets the remaining probes write their last
    // hooks; by the time the base class is torn down the trace is gone.
    ~Lifecycle() override { Quit(); }
    Trace Take() { return std::exchange(trace, {}); }
    Probe& Make(std::string name, Transform* parent = nullptr) {
        // Set inside the template, where the hooks have not run yet, so that the create hook is
        // traced too.
        return Template(std::move(name), [this](SceneObject& root) { root.Add<Probe>().trace = &trace; })
            .Instantiate<Probe>(parent);
    }
};

TEST_F(Lifecycle, AFrameRunsInItsStatedOrder) {
    Probe& probe = Make("a");
    // Started before the other routine yet finished after it: the kind of wait sets the order, not
    // the order of starting.
    probe.StartRoutine(probe.NoteAfter(EndOfFrame(), "end"));
    probe.StartRoutine(probe.NoteAfter(NextFrame(), "routine"));
    DelayedCall(&probe, 0, [&] { probe.Note("tween"); });
    // 41 ms holds two fixed steps, hence the two fixed notes before the frame.
    app->RunFrame(0.041);
    Quit();
    EXPECT_THAT(trace, ElementsAre("a create", "a enable", "a start", "a fixed", "a fixed", "a frame", "a routine",
                                   "a tween", "a late", "a end", "a quit", "a disable", "a destroy"));
}

TEST_F(Lifecycle, HooksWaitUntilTheObjectFirstBecomesActive) {
    SceneObject& parent = SceneObject::Create("parent");
    parent.SetActive(false);
    Probe& never = Make("never", &parent.Transform());
    Probe& child = Make("child", &parent.Transform());
    Step();
    never.Owner().Destroy();
    EXPECT_THAT(Take(), IsEmpty());

    // A disabled component on an object that becomes active is created but not enabled.
    child.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child create"));
    child.SetEnabled(true);
    parent.SetActive(false);
    // Leaving the inactive parent makes the child active again, which enables it without a second
    // create.
    child.Transform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("child enable", "child disable", "child enable"));
}

TEST_F(Lifecycle, AnyHookMayDestroyItsOwnTree) {
    for (const std::string hook : {"start", "frame", "late", "disable", "destroy"}) {
        Ref<Probe> parent = Make("parent");
        Ref<Probe> child = Make("child", &parent->Transform());
        child->during[hook] = [parent] { parent->Owner().Destroy(); };
        Step();
        // Start, frame and late have already run in the step above; disable and destroy need this
        // call to set them off.
        if (child) child->Owner().Destroy();
        Step();
        EXPECT_FALSE(parent || child) << hook;
        EXPECT_EQ(std::ranges::count(trace, "child destroy"), 1) << hook;
        EXPECT_EQ(std::ranges::count(Take(), "parent destroy"), 1) << hook;
    }
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Lifecycle, ListenersTimersAndTweensEndWithTheirOwner) {
    Ref<Probe> probe = Make("a");
    Signal<int> signal;
    int calls = 0;
    signal.Add(probe.Get(), [&] { ++calls; });
    probe->StartTimer(
        "tick", [&] { ++calls; }, 0.1F);
    DelayedCall(probe.Get(), 0.1F, [&] { ++calls; });
    probe->DestroyComponent();
    signal.Raise(1);
    Wait(1);
    EXPECT_EQ(calls, 0);
    EXPECT_THROW(probe->Name(), NullReference);
}

TEST_F(Lifecycle, AThrowingHookOrTweenIsLoggedAndTheFrameGoesOn) {
    const auto fail = [] { throw std::runtime_error("boom"); };
    Probe& broken = Make("broken");
    broken.during["frame"] = fail;
    TweenValue(broken, 0, 1, 1, [fail](float) { fail(); });
    Make("next");
    Step(2);
    EXPECT_EQ(log.TakeErrors("boom"), 3) << "two frames, and a tween that ends at its first failure";
    EXPECT_EQ(std::ranges::count(trace, "next frame"), 2);
}

TEST_F(Lifecycle, AFailedTemplateLeavesNothingBehind) {
    const Template broken("broken", [](SceneObject& root) {
        root.AddChild("child");
        throw std::runtime_error("no picture");
    });
    EXPECT_THROW(broken.Instantiate(), std::runtime_error);
    EXPECT_THAT(Scenes::Roots(), IsEmpty());
}

TEST_F(Lifecycle, ScenesLoadSideBySideAndLeaveKeptObjectsBehind) {
    const auto sceneWith = [this](std::string name) {
        return [this, name](Scene& scene) { scene.AddRoot(name).Add<Probe>().trace = &trace; };
    };
    app->Start({.scenes = {sceneWith("first"), sceneWith("second")}});
    const Ref<Probe> first = Scenes::Find<Probe>();
    // Made as a child of an object that is going away, so keeping it must also save it from its
    // parent's end.
    const Ref<Probe> kept = Make("kept", &first->Transform());
    kept->Owner().KeepAcrossScenes();

    const auto load = Scenes::LoadAsync(1);
    load->allowActivation = false;
    Step(5);
    EXPECT_EQ(load->Progress(), SceneLoad::kReady);
    EXPECT_FALSE(Scenes::IsLoaded(1));

    load->allowActivation = true;
    const auto unload = Scenes::UnloadAsync(0);
    Step();
    EXPECT_TRUE(load->IsDone() && unload->IsDone() && Scenes::IsLoaded(1));
    EXPECT_TRUE(kept && !first);

    // Start has already built this scene once, so a count of one means that this load made
    // nothing.
    Scenes::LoadAsync(0);
    Scenes::UnloadAsync(0);
    Step(2);
    EXPECT_EQ(std::ranges::count(trace, "first create"), 1) << "an unload drops the load before it";
}

TEST_F(Lifecycle, AnObjectThatIsKeptWhileItsSceneIsBuiltStillWakes) {
    app->Start({.scenes = {[this](Scene& scene) {
                    SceneObject& kept = scene.AddRoot("kept");
                    kept.Add<Probe>().trace = &trace;
                    // Called while the scene is still being built, before any hook has run; create
                    // and enable must still come once each.
                    kept.KeepAcrossScenes();
                }}});
    EXPECT_THAT(trace, ElementsAre("kept create", "kept enable"));
}

TEST_F(Lifecycle, ASceneThatCannotBeBuiltEndsTheApplicationWithItsReason) {
    app->Start({.scenes = {[](Scene&) { throw std::runtime_error("Can't read logo.png"); }}});
    EXPECT_EQ(app->Failure(), "Can't read logo.png");
}

}  // namespace
}  // namespace Engine
