#pragma once

#include "engine/core/signal.h"
#include "engine/ui/events/pointer.h"

namespace Engine {

/// Lets a finger, or the mouse wheel, move `content` behind a viewport. It is touched through a graphic on its object
/// or below it, and it cuts nothing off: that takes a `Mask`. Disabling it stops it dead.
class ScrollView : public Component, public DragHandler, public ScrollHandler {
public:
    enum class Movement {
        /// Can be pulled past its ends, and springs back.
        Elastic,
        Clamped,
    };

    /// On an axis where it is smaller than the viewport, it rests where its pivot says.
    Ref<Engine::RectTransform> content;
    /// Optional: the view's own rectangle otherwise.
    Ref<Engine::RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// About how long springing back takes.
    float elasticitySeconds = 0.1F;
    bool inertia = true;
    /// The part of its speed that a fling has left after one second.
    float decelerationRate = 0.135F;
    /// A view that is zoomed leaves the wheel to what holds it, or else to the host, which makes a pinch of it.
    bool wheelScrolls = true;
    /// Of the content, in its parent's units a second.
    Vec2 velocity;
    /// With the normalised position, late in each frame in which the content moved or a size changed.
    Signal<Vec2> onValueChanged;

    Engine::RectTransform& Viewport() const { return viewport ? *viewport : RectTransform(); }
    bool IsDragging() const { return dragging; }
    void StopMovement() { velocity = {}; }

    /// 0 shows the content's left or bottom end, and 1 its right or top end; 0 where all of it shows.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float HorizontalPosition() const { return NormalizedPosition().x; }
    void SetHorizontalPosition(float position) { ScrollAxisTo(0, position); }
    float VerticalPosition() const { return NormalizedPosition().y; }
    void SetVerticalPosition(float position) { ScrollAxisTo(1, position); }

    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    /// Along its vertical axis, or its horizontal one when that is all it has. The content coasts as after a fling.
    void OnScroll(const PointerEvent& event, float notches) override;
    bool TakesWheel() const override { return wheelScrolls; }

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    /// The viewport and the content, in the space of the content's parent.
    struct Extents {
        Rect view;
        /// Never smaller than the view.
        Rect content;

        /// How far the content would lie past its ends after this move.
        Vec2 Overshoot(Vec2 move = {}) const;
        bool operator==(const Extents&) const = default;
    };

    Extents Measure() const;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    void MoveContent(int axis, float distance) const;
    void ScrollAxisTo(int axis, float position);
    void Coast(int axis, float seconds);

    bool dragging = false;
    /// Not with a finger that was already down when the view was enabled: that is what a pinch leaves behind.
    bool mayFling = false;
    /// How far the finger has moved the content in this frame.
    Vec2 dragged;
    Extents announced;
};

}  // namespace Engine
