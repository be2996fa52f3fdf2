/*
 * Feeds SDL events to the desktop input and watches the touches, clicks and scrolling that come of
 * them in the engine. Each event is followed by a frame of its own, in which the input first
 * passes on what it has gathered and then the scene steps, so that every phase of a touch can be
 * seen. The mouse acts as one finger, and the wheel as two that pinch, unless a list under the
 * pointer takes it.
 */
#include "host/desktop/desktop_input.h"

#include <SDL.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll/scroll_view.h"
#include "host/sdl.h"
#include "support/engine_test.h"

namespace Host {
namespace {

using namespace Engine;
using Phase = Touch::Phase;

/// On a display with two pixels to the point, and with a button all over the screen.
class DesktopInputTest : public Testing::EngineTest {
protected:
    DesktopInputTest() {
        input.SetWindowSize({270, 480}, {540, 960});
        auto& root = SceneObject::Create("Canvas");
        AddScreenCanvas(root);
        auto& cover = root.AddChild("Button");
        cover.RectTransform().Stretch();
        cover.Add<Image>();
        button = cover.Add<Button>();
        button->onClick.Add(this, [this] { ++clicks; });
    }

    void Frame() {
        // The input has to come before the step, or the scene would see the event a frame late.
        input.BeforeFrame();
        Step();
    }
    void Send(SDL_Event event) {
        input.Handle(event);
        Frame();
    }
    void Mouse(Uint32 type, int x, int y) {
        Send({.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}});
    }
    void Wheel(float notches) { Send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = notches}}); }

    /// How far the fingers spread until they lift, as a pinch detector sees it.
    float Spread() {
        float spread = 0;
        // The first round looks at the frame that the wheel event itself has run, and each later
        // one at a new frame. 120 frames leave time for the fingers to lift, which is checked at
        // the end.
        for (int frame = 0; frame < 120; ++frame, Frame()) {
            EXPECT_EQ(button->State(), ControlState::Normal);
            const auto& two = Input::Touches();
            if (two.size() != 2 || !two[0].IsDown()) continue;
            // The pointer at (130, 100) in points is (260, 200) in pixels from the top, and so 960
            // - 200 = 760 from the bottom.
            EXPECT_NEAR(glm::distance((two[0].position + two[1].position) / 2.0F, Vec2(260, 760)), 0, 0.01);
            // A position less its delta is where the finger was a frame before, so the sum of
            // these differences is the whole change in distance, negative when the fingers close.
            spread += glm::distance(two[0].position, two[1].position) -
                      glm::distance(two[0].position - two[0].delta, two[1].position - two[1].delta);
        }
        EXPECT_TRUE(Input::Touches().empty());
        return spread;
    }

    DesktopInput input{*app};
    Ref<Button> button;
    int clicks = 0;
};

TEST_F(DesktopInputTest, TheMouseIsAFingerThatLostFocusLiftsWithoutAClick) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    // Points double to pixels and y turns to count from the bottom: 960 - 2 * 20 = 920.
    EXPECT_EQ(Input::Touches().at(0).position, Vec2(20, 920));
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_EQ(clicks, 1);

    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Send({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    EXPECT_EQ(Input::Touches().at(0).phase, Phase::Cancelled);
    // The button comes up after the touch was cancelled, and the count has to stay at one.
    Mouse(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopInputTest, TheWheelPinchesAtThePointerAndPressesNothing) {
    Send({.motion = {.type = SDL_MOUSEMOTION, .x = 130, .y = 100}});
    Wheel(1);
    const float notch = Spread();
    EXPECT_GT(notch, 5);
    Wheel(-20);
    // Many notches at once must add up as single ones do, to within one notch.
    EXPECT_NEAR(Spread(), -20 * notch, notch);
    EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopInputTest, TheWheelScrollsTheNearestListUnderThePointerThatTakesItAndElsePinches) {
    const auto list = [](SceneObject& object) -> std::pair<ScrollView&, RectTransform&> {
        auto& view = object.Add<ScrollView>();
        view.horizontal = false;
        auto& content = object.AddChild("Content").RectTransform();
        content.SetSize({100, 10'000});
        view.content = content;
        return {view, content};
    };
    auto [inner, innerContent] = list(button->Owner());
    // The outer list is on the canvas itself, the parent of the button's object, so the pointer is
    // over both and the inner one is nearer.
    auto [outer, outerContent] = list(*button->Owner().Parent());
    struct Case {
        bool innerTakes, outerTakes;
        std::string_view scrolls;
    };
    for (const auto [innerTakes, outerTakes, scrolls] :
         {Case{true, true, "inner"}, {false, true, "outer"}, {true, false, "inner"}, {false, false, "pinch"}}) {
        inner.wheelScrolls = innerTakes;
        outer.wheelScrolls = outerTakes;
        // The lists stay where earlier cases left them, so each case measures from its own start.
        const float innerBefore = innerContent.AnchoredPosition().y, outerBefore = outerContent.AnchoredPosition().y;
        Wheel(-1);
        EXPECT_EQ(Input::Touches().size(), scrolls == "pinch" ? 2 : 0) << scrolls;
        // Lets the scrolling or the pinch run out, so that nothing of it reaches the next case.
        for (int frame = 0; frame < 180; ++frame) Frame();
        EXPECT_EQ(innerContent.AnchoredPosition().y > innerBefore, scrolls == "inner") << scrolls;
        EXPECT_EQ(outerContent.AnchoredPosition().y > outerBefore, scrolls == "outer") << scrolls;
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopInputTest, TheWheelLeavesADragAlone) {
    Mouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    Wheel(3);
    EXPECT_EQ(Input::Touches().size(), 1);
}

TEST_F(DesktopInputTest, RealFingersAndKeysPassThrough) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const SdlSubsystem touchDevices(SDL_INIT_VIDEO, "No video");
    Send({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = -1, .x = 0.5F, .y = 0.25F}});
    // SDL gives fingers as fractions of the window from its top left: 0.5 * 540 = 270, and (1 -
    // 0.25) * 960 = 720 from the bottom.
    EXPECT_EQ(Input::Touches().at(0).position, Vec2(270, 720));
    Send({.tfinger = {.type = SDL_FINGERUP, .fingerId = -1, .x = 0.5F, .y = 0.25F}});
    EXPECT_EQ(clicks, 1);

    // A key held down sends further events marked as repeats, and only the first may count as a
    // press.
    for (const Uint8 repeat : {0, 1}) {
        Send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
        EXPECT_EQ(Input::WasPressed(Key::Back), !repeat);
    }
}

}  // namespace
}  // namespace Host
