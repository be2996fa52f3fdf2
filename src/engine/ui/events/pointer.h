#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/scene_object.h"

namespace Engine {

struct PointerEvent {
    int finger = 0;
    /// Screen pixels from the bottom left.
    Vec2 position;
    /// Since the last frame, in pixels.
    Vec2 delta;
    Vec2 worldPosition;
    /// The object whose graphic the finger came down on.
    Ref<SceneObject> hit;
    /// On a release or the end of a drag: the player did not let go. The window lost focus, input was switched off,
    /// the handler was hidden or disabled, or a drag further up took the finger over.
    bool cancelled = false;
};

// A component takes touches by also deriving from these. Each kind of event goes to the nearest object, from the
// touched graphic upwards, that has an enabled handler for it. An object serves one finger at a time.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
    /// Follows every press, unless the handler is destroyed first.
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// After the release, when a lone finger came down and lifted on this object and dragged nothing.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// A finger has come down that may go on to drag.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    /// In every frame in which the finger moves.
    virtual void OnDrag(const PointerEvent& event) = 0;
    /// Follows every begun drag, before the release.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
    /// Whether the finger must first move further than it does in a sloppy tap.
    virtual bool UsesDragThreshold() const { return true; }
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    /// The mouse wheel over it turned by this many notches; away from the player is positive.
    virtual void OnScroll(const PointerEvent& event, float notches) = 0;
    /// Whether the wheel is meant for it; if not, it goes on to what holds it, and where nothing takes it, the host
    /// does with the wheel what it would do over nothing.
    virtual bool TakesWheel() const { return true; }
};

}  // namespace Engine
