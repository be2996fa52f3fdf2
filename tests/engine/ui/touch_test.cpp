/*
 * Sends fingers to a small tree of panels and checks which object hears which press, drag, release
 * and click, and in what order. Handlers append a word per event to a string, and a test takes
 * that string, which also empties it for the next round. The piece lies inside the area, so a
 * handler on the area gets what the piece does not handle itself. What a finger hits depends on
 * drawing order, image settings, canvas groups and raycasters.
 */
#include <stdexcept>
#include <utility>

#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_test.h"

namespace Engine {
namespace {

struct Tappable : Component, PressHandler, ClickHandler {
    std::string heard;
    // A copy of the last press, so that a test can look at it after the event is over.
    PointerEvent last;

    // Returns what was heard and leaves an empty string, so each check covers only the events
    // since the one before.
    std::string Take() { return std::exchange(heard, {}); }
    void OnPointerDown(const PointerEvent& event) override {
        heard += "down ";
        last = event;
    }
    // A cancelled press still gets its release, told apart only by the flag in the event.
    void OnPointerUp(const PointerEvent& event) override { heard += event.cancelled ? "cancel " : "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
};

struct Draggable : Tappable, DragHandler {
    void OnBeginDrag(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnEndDrag(const PointerEvent& event) override { heard += event.cancelled ? "abort " : "end "; }
};

class Touches : public Testing::UiTest {
protected:
    SceneObject& area = Panel(screen, {{0, 0}, {400, 400}});
    // Uses the area, so it must be declared after it.
    SceneObject& piece = Panel(area, {{100, 100}, {100, 100}});
};

TEST_F(Touches, AClickIsAPressAndAReleaseOnTheSameObject) {
    auto& button = piece.Add<Tappable>();
    SceneObject& icon = Panel(piece, {{0, 0}, {50, 50}});
    Tap({120, 120});
    EXPECT_EQ(button.Take(), "down up click ");
    // The icon is what was hit, but it has no handler, so the press goes up to the piece.
    EXPECT_EQ(button.last.hit, &icon);
    EXPECT_THAT(button.last.worldPosition, Testing::Near(Screen::ToWorld({120, 120})));
    // Starts on the icon and ends beside it. Both ends lead to the same handler, so this is still
    // a click.
    Drag({120, 120}, {190, 190});
    EXPECT_EQ(button.Take(), "down up click ");
    Drag({120, 120}, {300, 300});
    EXPECT_EQ(button.Take(), "down up ");
}

TEST_F(Touches, WhatCatchesATouch) {
    SceneObject& cover = Panel(screen, {{100, 100}, {100, 100}});
    auto& image = *cover.Get<Image>();
    const auto hit = [](Vec2 at = {150, 150}) { return EventSystem::Current().HitAt(at); };
    image.color = kClear;
    // Full transparency does not stop an image from catching touches.
    EXPECT_EQ(hit(), &cover);

    image.hitPadding = {.right = 30};
    image.hitTest = [](Vec2 point) { return point.y >= 0; };
    // The padding extends the right edge from 200 to 230. The hit test gets a point relative to
    // the cover's middle at 150, so 160 passes as 10 and 140 fails as -10, which lets the touch
    // through to the piece.
    EXPECT_EQ(hit({225, 160}), &cover);
    EXPECT_EQ(hit({150, 140}), &piece);
    image.hitTest = nullptr;

    cover.Transform().SetLocalScale(0);
    EXPECT_EQ(hit(), &piece);
    cover.Transform().SetLocalScale(1);
    auto& group = cover.Add<CanvasGroup>();
    group.blocksTouches = false;
    EXPECT_EQ(hit(), &piece);
    group.blocksTouches = true;

    auto& lift = piece.Add<Canvas>();
    lift.overrideSorting = true;
    lift.sortingOrder = 5;
    EXPECT_EQ(hit(), &cover) << "a lifted canvas needs its own raycaster";
    piece.Add<Raycaster>();
    EXPECT_EQ(hit(), &piece);
}

TEST_F(Touches, ADragAboveCancelsThePressUnderItButASloppyTapDoesNot) {
    auto& scroller = area.Add<Draggable>();
    auto& button = piece.Add<Tappable>();
    // About 7 units of movement is still a tap. In the next drag the first of two steps is 20
    // units, which is enough to begin.
    Drag({150, 150}, {155, 155}, 2);
    EXPECT_EQ(button.Take(), "down up click ");
    EXPECT_EQ(scroller.Take(), "");
    Drag({150, 150}, {150, 190}, 2);
    EXPECT_EQ(button.Take(), "down cancel ");
    EXPECT_EQ(scroller.Take(), "begin drag drag end ");
}

TEST_F(Touches, EveryPressGetsItsRelease) {
    auto& dragged = piece.Add<Draggable>();
    // Each way of interrupting must give the same sequence: the drag is aborted before the press
    // is cancelled.
    for (const Action& interrupt :
         std::vector<Action>{[] { EventSystem::Current().SetEnabled(false); }, [&] { area.SetActive(false); },
                             [&] { dragged.SetEnabled(false); }, [&] { app->SetFocused(false); }}) {
        Down({150, 150});
        Move({170, 150});
        interrupt();
        Step();
        EXPECT_EQ(dragged.Take(), "down begin drag abort cancel ");

        EventSystem::Current().SetEnabled(true);
        area.SetActive(true);
        dragged.SetEnabled(true);
        app->SetFocused(true);
        // The same finger is still down here and everything is enabled again, but a new press is
        // needed to be heard.
        Move({190, 150});
        Up();
        EXPECT_EQ(dragged.Take(), "") << "the interrupted finger does not pick it up again";
    }
}

TEST_F(Touches, OnlyAnAlwaysOnCanvasHearsWhileTheSystemIsOff) {
    auto& button = piece.Add<Tappable>();
    EventSystem::Current().SetEnabled(false);
    Tap({150, 150});
    EXPECT_EQ(button.Take(), "");
    // Set on the canvas's own raycaster, this lets its objects be touched although the event
    // system stays disabled.
    screen.Get<Raycaster>()->alwaysOn = true;
    Tap({150, 150});
    EXPECT_EQ(button.Take(), "down up click ");
}

TEST_F(Touches, ASecondFingerNeitherStealsNorClicks) {
    auto& dragged = piece.Add<Draggable>();
    auto& other = Panel(screen, {{0, 500}, {100, 100}}).Add<Tappable>();
    Down({150, 150}, 0);
    // Lands on the piece that finger 0 already holds, so it gives no second "down".
    Down({120, 120}, 1);
    Move({180, 180}, 1);
    Up(1);
    Down({50, 550}, 1);
    Move({170, 150}, 0);
    // Released on the object it pressed, yet without a click, because finger 0 is dragging by now.
    Up(1);
    Up(0);
    EXPECT_EQ(dragged.Take(), "down begin drag end up ");
    EXPECT_EQ(other.Take(), "down up ");

    Down({150, 150}, 0);
    Down({120, 120}, 1);
    Up(0);
    Move({180, 180}, 1);
    Up(1);
    EXPECT_EQ(dragged.Take(), "down up ") << "a finger that did not press it does not drag it";

    // This finger is sent straight to the application and stays down, so finger 0 arrives as the
    // second of two.
    app->SendTouch(1, Touch::Phase::Began, Screen::ToWindow({140, 150}));
    Down({160, 150}, 0);
    Move({190, 150}, 0);
    Up(0);
    EXPECT_EQ(dragged.Take(), "") << "a pinch picks nothing up";
}

TEST_F(Touches, AListenerMayThrowOrDestroyItsButton) {
    auto& button = piece.Add<Button>();
    int clicks = 0;
    // The exception is logged and the next listener still runs. That one destroys the piece, so
    // the second tap finds no button.
    button.onClick.Add(&screen, [] { throw std::runtime_error("jammed"); });
    button.onClick.Add(&screen, [&] {
        ++clicks;
        piece.Destroy();
    });
    Tap({150, 150});
    Tap({150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log.TakeErrors("jammed"), 1);

    area.Add<Draggable>();
    Down({150, 150});
    Move({190, 150});
    // The dragged object goes away in the middle of the drag. The later move and release have
    // nothing to reach and only need to pass without failing.
    area.Destroy();
    Move({230, 150});
    Up();
}

}  // namespace
}  // namespace Engine
