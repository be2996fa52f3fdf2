#include <algorithm>
#include <utility>
#include <vector>

#include "engine/app/frame_steps.h"
#include "engine/app/screen.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/hit_test.h"
#include "engine/ui/events/pointer.h"

namespace Engine::Internal {
namespace {

/// The components of one object that take one kind of event.
template <class Handler>
class Receivers {
public:
    /// On `start` or the nearest object above it that has any.
    static Receivers Above(SceneObject* start) {
        Receivers found;
        for (SceneObject* object = start; object && !found; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                auto* handler = dynamic_cast<Handler*>(component.get());
                if (handler && component->IsActiveAndEnabled()) found.entries.push_back({component.get(), handler});
            }
            if (found) found.object = object;
        }
        return found;
    }

    explicit operator bool() const { return !entries.empty(); }
    SceneObject* Object() const { return object; }
    const Handler& First() const { return *entries.front().handler; }
    /// Whether all of them have been hidden, disabled or destroyed since they were found.
    bool HaveLeft() const {
        return *this && std::ranges::none_of(entries, [](const Entry& entry) {
            return entry.component && entry.component->IsActiveAndEnabled();
        });
    }

    template <class... Extra>
    void Send(void (Handler::*hook)(const PointerEvent&, Extra...), const PointerEvent& event, Extra... extra) const {
        for (const Entry& entry : entries) {
            if (entry.component) Guarded([&] { (entry.handler->*hook)(event, extra...); });
        }
    }

private:
    struct Entry {
        Ref<Component> component;
        Handler* handler;
    };

    Ref<SceneObject> object;
    std::vector<Entry> entries;
};

/// A finger that came down on something, until it lifts.
struct Finger {
    PointerEvent event;
    bool alwaysOn = false;
    Receivers<PressHandler> pressed;
    Receivers<DragHandler> dragged;
    /// Null once this touch can no longer be a click.
    Ref<SceneObject> clickable;
    /// The drag threshold is measured from here.
    Vec2 restPosition;

    bool IsHeard() const { return alwaysOn || EventSystem::Current().IsEnabled(); }

    void Follow(const Touch& touch) {
        event.position = touch.position;
        event.delta = touch.delta;
        event.worldPosition = Screen::ToWorld(touch.position);
    }

    PointerEvent Ending(bool cancelled) const {
        PointerEvent ending = event;
        ending.cancelled = cancelled;
        return ending;
    }

    void EndDrag(bool cancelled) {
        std::exchange(dragged, {}).Send(&DragHandler::OnEndDrag, Ending(cancelled));
        restPosition = event.position;
    }

    void Release(bool cancelled) {
        if (cancelled) clickable = nullptr;
        std::exchange(pressed, {}).Send(&PressHandler::OnPointerUp, Ending(cancelled));
    }
};

class TouchRouter {
public:
    void Route() {
        const std::vector<Touch>& touches = AllTouches();
        if (std::ranges::count_if(touches, &Touch::IsDown) > 1) {
            for (Finger& finger : fingers) finger.clickable = nullptr;
        }
        // Fingers that come down in the very same frame are a pinch, and press nothing.
        const bool pinch = std::ranges::count(touches, Touch::Phase::Began, &Touch::phase) > 1;
        for (const Touch& touch : touches) {
            if (touch.phase != Touch::Phase::Began) {
                Continue(touch);
            } else if (!pinch) {
                Begin(touch);
            }
        }
    }

private:
    void Begin(const Touch& touch) {
        const Hit hit = HitTest(touch.position);
        Finger finger{
            .event = {.finger = touch.id, .hit = hit.object}, .alwaysOn = hit.alwaysOn, .restPosition = touch.position};
        auto pressable = Receivers<PressHandler>::Above(hit.object);
        if (!hit.object || !finger.IsHeard() || IsTaken(pressable.Object(), finger)) return;
        finger.Follow(touch);

        if (std::ranges::count_if(AllTouches(), &Touch::IsDown) == 1) {
            finger.clickable = Receivers<ClickHandler>::Above(hit.object).Object();
        }
        const auto draggable = Receivers<DragHandler>::Above(hit.object);
        if (!IsTaken(draggable.Object(), finger)) draggable.Send(&DragHandler::OnDragPossible, finger.event);
        finger.pressed = std::move(pressable);
        finger.pressed.Send(&PressHandler::OnPointerDown, finger.event);
        fingers.push_back(std::move(finger));
    }

    void Continue(const Touch& touch) {
        const auto finger = std::ranges::find(fingers, touch.id, [](const Finger& f) { return f.event.finger; });
        if (finger == fingers.end()) return;
        finger->Follow(touch);

        if (finger->dragged.HaveLeft()) finger->EndDrag(true);
        const bool cancelled =
            touch.phase == Touch::Phase::Cancelled || !finger->IsHeard() || finger->pressed.HaveLeft();
        if (!cancelled && touch.delta != Vec2()) Move(*finger);
        if (touch.IsDown() && !cancelled) return;

        finger->EndDrag(cancelled);
        finger->Release(cancelled);
        Click(*finger);
        fingers.erase(finger);
    }

    void Move(Finger& finger) const {
        if (!finger.dragged) TryToDrag(finger);
        finger.dragged.Send(&DragHandler::OnDrag, finger.event);
    }

    // The handler is looked up anew each time, so that the finger which a pinch leaves behind can pan again.
    void TryToDrag(Finger& finger) const {
        auto draggable = Receivers<DragHandler>::Above(finger.event.hit);
        if (!draggable || IsTaken(draggable.Object(), finger)) {
            finger.restPosition = finger.event.position;
            return;
        }
        const float moved = glm::distance(finger.restPosition, finger.event.position);
        if (draggable.First().UsesDragThreshold() && moved < EventSystem::Current().DragThreshold()) return;

        finger.clickable = nullptr;
        if (finger.pressed.Object() != draggable.Object()) finger.Release(true);
        finger.dragged = std::move(draggable);
        finger.dragged.Send(&DragHandler::OnBeginDrag, finger.event);
    }

    static void Click(const Finger& finger) {
        if (!finger.clickable || !finger.IsHeard()) return;
        const auto under = Receivers<ClickHandler>::Above(HitTest(finger.event.position).object);
        if (under.Object() == finger.clickable) under.Send(&ClickHandler::OnPointerClick, finger.event);
    }

    bool IsTaken(const SceneObject* object, const Finger& asking) const {
        return object && std::ranges::any_of(fingers, [&](const Finger& other) {
                   return &other != &asking && (other.pressed.Object() == object || other.dragged.Object() == object);
               });
    }

    std::vector<Finger> fingers;
};

}  // namespace

void RouteInput() {
    Global<TouchRouter>().Route();
}

bool RouteWheel(float notches, Vec2 screenPoint) {
    const Hit hit = HitTest(screenPoint);
    auto scrollable = Receivers<ScrollHandler>::Above(hit.object);
    while (scrollable && !scrollable.First().TakesWheel())
        scrollable = Receivers<ScrollHandler>::Above(scrollable.Object()->Parent());
    if (!scrollable) return false;
    if (!hit.alwaysOn && !EventSystem::Current().IsEnabled()) return false;
    const PointerEvent event{.position = screenPoint, .worldPosition = Screen::ToWorld(screenPoint), .hit = hit.object};
    scrollable.Send(&ScrollHandler::OnScroll, event, notches);
    return true;
}

}  // namespace Engine::Internal
