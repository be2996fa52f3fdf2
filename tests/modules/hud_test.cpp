/*
 * Drives two HUD layers on one canvas, panels and popups, and checks which frames are open and
 * which callbacks have run. The fixture configures the layers before they start, so a Step must
 * come before frames can be shown. Callbacks made by Note add words to one string, which records
 * their order and number. Several tests start a transition before the previous one has ended, then
 * wait longer than the fades last.
 */
#include "base/tweens/transitions.h"
#include "modules/hud/base_popup.h"
#include "modules/hud/hud_manager.h"
#include "support/canvas_test.h"

namespace Zeltor::OtherModules::HUD {
namespace {

using Engine::SceneObject;

struct Map : BasePanel {};
struct Shop : BasePanel {};
struct Notice : BasePopup {};
struct Panels : HUDOf<Panels> {};
struct Popups : HUDOf<Popups> {};

struct Huds : Testing::CanvasTest {
    HUDManager& manager = canvas.Add<HUDManager>();
    Popups& popups = Build<Popups>([](Popups& layer) {
        layer.order = 2;
        layer.templateFrames = {FrameTemplate::Of<Notice>(BuildNotice)};
    });
    Panels& panels = Build<Panels>([](Panels& layer) {
        layer.useBackToPrevious = true;
        // The default frame is open after the first Step, so the tests count the Map as open
        // without showing it.
        layer.defaulFrame = FrameTemplate::Of<Map>([](SceneObject& root) { root.Add<Map>(); });
        layer.onSceneFrames = {layer.Owner().AddChild("Shop").Add<Shop>()};
    });
    std::string calls;

    Engine::Action Note(const char* what) {
        return [this, what] { calls += what; };
    }

    static void BuildNotice(SceneObject& root) {
        auto& popup = root.Add<Notice>();
        auto& group = root.Add<Engine::CanvasGroup>();
        popup.closeButton = Box(root).Add<Engine::Button>();
        popup.showAnimation = root.AddChild("Show").Add<Base::TweenAnimation>();
        // Showing fades for 0.3 s and hiding for 0.5 s on the same group. The waits in the tests
        // depend on this: 0.5 outlasts a show, and 0.2 ends inside either fade.
        popup.showAnimation->Add<Base::TweenFade>(group, 0.3F).to = 1;
        popup.hideAnimation = root.AddChild("Hide").Add<Base::TweenAnimation>();
        popup.hideAnimation->Add<Base::TweenFade>(group, 0.5F).from = 1;
    }
};

TEST_F(Huds, RequestsThatALayerCannotMeetAreRefused) {
    EXPECT_FALSE(panels.Show<Shop>()) << "before the layer has started";
    Step();
    EXPECT_FALSE(panels.Show<BasePanel>()) << "a base class is not its frames' class";
    EXPECT_EQ(log.TakeErrors("[Frame] BasePanel can't load"), 1);
    EXPECT_FALSE(panels.Hide<Shop>());
    EXPECT_TRUE(log.Has("[HUD] The frame Shop has not been opened before."));
    // GetFrame hands out the Shop although it was never opened. The popup layer refuses it because
    // it belongs to the panels.
    EXPECT_FALSE(popups.Show(panels.GetFrame<Shop>()));
    EXPECT_TRUE(log.Has("Shop is not within the scope of the current hud Popups."));
    manager.SetActiveAllHUD(false);
    EXPECT_EQ(panels.HideAll(), 0);
}

TEST_F(Huds, AnOpenFrameOnlyComesToTheTop) {
    Step();
    panels.Show<Shop>(Note("shown "));
    panels.Show<Shop>(Note("again "));
    // The Map is open already, so this only makes it the last child. Its callback does not run,
    // nor does the one of the second request for the Shop.
    panels.Show<Map>(Note("raised "));
    Step(3);
    EXPECT_EQ(calls, "shown ");
    // ContainsActiveFrame matches a base class too, which Show refuses.
    EXPECT_TRUE(panels.GetFrameOnTop<Map>() && panels.ContainsActiveFrame<BasePanel>());
    EXPECT_EQ(panels.Transform().Children().back()->Owner().Name(), "Map");
    EXPECT_EQ(panels.HideAll(), 2);
    EXPECT_TRUE(panels.Show<Map>()->IsActiveAndEnabled());
}

TEST_F(Huds, TheBackKeyGoesToTheTopLayerWithAnOpenFrameAndReturnsToWhatWasThere) {
    Step();
    for (const bool pause : {true, false}) {
        // With pause the Map stays active beneath the Shop; without it the Map is deactivated.
        // Back must return to it in both cases.
        panels.Show<Shop>(nullptr, false, !pause, pause);
        EXPECT_EQ(panels.GetFrame<Map>()->IsActiveAndEnabled(), pause);
        popups.Show<Notice>();
        // The popup layer takes this key, so the Shop stays. The next one is dropped while input
        // is ignored, and only the third reaches the panels.
        Press(Engine::Key::Back);
        popups.HideAll();
        manager.IgnoreUserInput(true);
        Press(Engine::Key::Back);
        manager.IgnoreUserInput(false);
        EXPECT_TRUE(panels.GetFrameOnTop<Shop>());

        Press(Engine::Key::Back);
        EXPECT_TRUE(panels.GetFrame<Map>()->IsShowing() && panels.GetFrame<Shop>()->IsHidding());
        Step(3);
    }
}

TEST_F(Huds, APopupsCloseCallbacksRunOnceAndOnlyForTheShowingTheyWereSetIn) {
    Step();
    const auto popup = popups.GetFrame<Notice>();
    // Set before Show, which begins a new showing and discards it, so "lost " never appears.
    popup->OnClose(Note("lost "));
    popup->Show();
    popup->OnPreClose(Note("pre ")).OnClose(Note("close "));
    Wait(0.5);
    Tap(popup->closeButton->RectTransform());
    // The popup is already closing, so a second tap must not run the callbacks again. They run
    // when the closing starts, not when the fade ends.
    Tap(popup->closeButton->RectTransform());
    EXPECT_EQ(calls, "pre close ");
    EXPECT_TRUE(popup->IsActiveAndEnabled()) << "while it fades";
    Wait(0.6);
    EXPECT_FALSE(popup->IsActiveAndEnabled());
}

TEST_F(Huds, InterruptedAnimationsNeitherReportTwiceNorLeaveAPopupInvisible) {
    Step();
    popups.Show<Notice>(Note("shown "));
    popups.Hide<Notice>(Note("hidden "));
    Wait(1);
    EXPECT_EQ(calls, "hidden ");

    popups.Show<Notice>();
    popups.Hide<Notice>();
    // Stops 0.2 s into the 0.5 s fade. The show without animation has to end that fade and set
    // alpha to 1; the longer wait after it would expose a fade that still ran.
    Wait(0.2);
    const auto popup = popups.Show<Notice>(nullptr, true);
    Wait(1);
    EXPECT_TRUE(popup->IsActiveAndEnabled());
    EXPECT_EQ(popup->Owner().Get<Engine::CanvasGroup>()->alpha, 1);
}

TEST_F(Huds, AHideReportsOnceAndAtItsEndWhateverItInterrupted) {
    Step();
    const auto popup = popups.Show<Notice>(nullptr, true);
    popup->Pause();
    popups.Hide<Notice>(Note("hidden "));
    Wait(0.2);
    EXPECT_EQ(calls, "");
    Wait(1);
    EXPECT_EQ(calls, "hidden ");
}

TEST_F(Huds, APauseOrResumeReportsOnceAndAtItsEndWhateverItInterrupted) {
    Step();
    // The shop ends each transition after two frames; the notice's show is a fade of 0.3 s.
    for (Frame* frame : std::initializer_list<Frame*>{panels.GetFrame<Shop>(), popups.GetFrame<Notice>()}) {
        // A layer refuses frames that are not its own, so each frame is driven through the layer
        // that holds it.
        const auto hud = frame->Hud();
        SCOPED_TRACE(frame->Owner().Name());
        hud->Show(frame, Note("shown "));
        hud->Pause(frame, Note("paused "));
        Step();
        EXPECT_EQ(calls, "");
        Wait(1);
        EXPECT_EQ(std::exchange(calls, ""), "paused ");

        hud->Resume(frame, Note("resumed "));
        hud->Pause(frame, Note("paused again "));
        // Of these three overlapping requests only the last reports; the callbacks of the two
        // before it are dropped.
        hud->Resume(frame, Note("resumed again "));
        Wait(1);
        EXPECT_EQ(std::exchange(calls, ""), "resumed again ");

        hud->Hide(frame);
        hud->Show(frame, Note("shown "));
        hud->Pause(frame, Note("paused "));
        hud->Resume(frame, Note("resumed "));
        Wait(1);
        EXPECT_EQ(std::exchange(calls, ""), "resumed ");
        EXPECT_TRUE(frame->IsShowing() && frame->IsActiveAndEnabled());
        hud->Hide(frame, nullptr, true);
    }
}

TEST_F(Huds, APopupThatIsShownWhileItClosesStillClosesByItsBackdrop) {
    Step();
    const auto popup = popups.Show<Notice>();
    popup->closeTap = Box(popup->Owner(), {0, 400}).Add<Engine::Button>();
    Wait(0.5);
    popup->Close();
    // Showing interrupts the closing, and the popup must then accept a close request again.
    popup->Show();
    Wait(0.5);
    Tap(popup->closeTap->RectTransform());
    EXPECT_TRUE(popup->IsHidding());
}

TEST_F(Huds, AFrameShownWithoutItsAnimationSkipsTheMembersThatAreGone) {
    Step();
    const auto popup = popups.GetFrame<Notice>();
    popup->showAnimation->Add<Base::TweenScale>(popup->RectTransform(), 0.3F).DestroyComponent();
    auto& group = *popup->Owner().Get<Engine::CanvasGroup>();
    // Starting from 0, alpha reaches 1 only if the fade's end value is applied, although another
    // tween of the same animation has been destroyed.
    group.alpha = 0;
    popups.Show<Notice>(nullptr, true);
    EXPECT_TRUE(popup->IsShowing() && popup->IsActiveAndEnabled());
    EXPECT_EQ(group.alpha, 1) << "the member that is left ends where its animation would";
}

}  // namespace
}  // namespace Zeltor::OtherModules::HUD
