#include "engine/ui/scroll/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/app/screen.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

/// Distances below this are rounding.
constexpr float kTolerance = 0.01F;
/// Slower than this, in units a second, the content comes to rest.
constexpr float kRestSpeed = 5;
constexpr float kRestDistance = 0.25F;
constexpr float kShortestSpringSeconds = 0.01F;
/// How quickly the velocity follows the finger's, per second.
constexpr float kVelocityResponse = 25;
/// How much of the finger's way the content follows just past its end.
constexpr float kRubberGive = 0.55F;
/// About three lines of text, as far as a desktop program scrolls for one notch of the wheel.
constexpr float kScreenShareByNotch = 0.09F;

/// How far the content shows past its end for a pull this long: ever less, and never the whole view.
float Stretched(float pull, float viewLength) {
    return pull * kRubberGive * viewLength / (std::abs(pull) * kRubberGive + viewLength);
}

float PullFor(float stretch, float viewLength) {
    return stretch * viewLength / (kRubberGive * std::max(viewLength - std::abs(stretch), 1.0F));
}

}  // namespace

Vec2 ScrollView::Extents::Overshoot(Vec2 move) const {
    const Vec2 over = glm::max(content.min + move - view.min, 0.0F) + glm::min(content.Max() + move - view.Max(), 0.0F);
    return {std::abs(over.x) < kTolerance ? 0 : over.x, std::abs(over.y) < kTolerance ? 0 : over.y};
}

ScrollView::Extents ScrollView::Measure() const {
    // Local placements where they serve: the view may be inside a popup that is scaled to nothing.
    const Engine::Transform& space = *content->Parent();
    const Rect view = &space == &Viewport() ? Viewport().LocalRect() : Viewport().BoundsIn(space);
    const Affine placement = Affine::From(content->LocalPosition(), content->LocalRotation(), content->LocalScale());
    const Rect bounds = Rect::Around(placement.Corners(content->LocalRect()));
    const Vec2 missing = glm::max(view.size - bounds.size, 0.0F);
    return {view, {bounds.min - missing * content->Pivot(), bounds.size + missing}};
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position;
    if (!content) return position;
    const Extents extents = Measure();
    const Vec2 hidden = extents.content.size - extents.view.size;
    for (const int axis : {0, 1}) {
        if (hidden[axis] > kTolerance) position[axis] = (extents.view.min - extents.content.min)[axis] / hidden[axis];
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (const int axis : {0, 1}) ScrollAxisTo(axis, position[axis]);
}

void ScrollView::ScrollAxisTo(int axis, float position) {
    if (!content) return;
    const Extents extents = Measure();
    const Vec2 hidden = extents.content.size - extents.view.size;
    const float distance = (extents.view.min - hidden * position - extents.content.min)[axis];
    if (std::abs(distance) < kTolerance) return;
    MoveContent(axis, distance);
    velocity[axis] = 0;
}

void ScrollView::MoveContent(int axis, float distance) const {
    Vec2 position = content->AnchoredPosition();
    position[axis] += distance;
    content->SetAnchoredPosition(position);
}

void ScrollView::OnDragPossible(const PointerEvent& /*event*/) {
    StopMovement();
    mayFling = true;
}

void ScrollView::OnBeginDrag(const PointerEvent& /*event*/) {
    dragging = true;
    dragged = {};
}

// Each step starts from where the content is, so that a zoom or a change of length during the drag causes no jump.
void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    const Vec2 worldStep = Screen::ToWorld(event.delta) - Screen::ToWorld({});
    const Vec2 step = content->Parent()->LocalToWorld().Inverse().Vector(worldStep);
    const Extents extents = Measure();
    for (const int axis : {0, 1}) {
        const float length = extents.view.size[axis];
        if (!Scrolls(axis) || length <= 0) continue;
        const bool elastic = movement == Movement::Elastic;
        const float stretch = elastic ? extents.Overshoot()[axis] : 0;
        const float unhindered = step[axis] + PullFor(stretch, length) - stretch;
        const float pull = extents.Overshoot(Vec2(unhindered))[axis];
        const float distance = unhindered - pull + (elastic ? Stretched(pull, length) : 0);
        MoveContent(axis, distance);
        dragged[axis] += distance;
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    dragging = false;
    if (event.cancelled || !inertia || !mayFling) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& /*event*/, float notches) {
    if (!content || dragging || !(horizontal || vertical)) return;
    const int axis = vertical ? 1 : 0;
    // Away from the player shows what lies above, or to the left.
    Vec2 pixels;
    pixels[axis] = notches * kScreenShareByNotch * static_cast<float>(Screen::Size().y) * (axis == 1 ? -1.0F : 1.0F);
    const Vec2 worldStep = Screen::ToWorld(pixels) - Screen::ToWorld({});
    const float distance = content->Parent()->LocalToWorld().Inverse().Vector(worldStep)[axis];
    if (!inertia) return MoveContent(axis, distance);
    // A speed that decays by `decelerationRate` each second covers this distance before it comes to rest.
    velocity[axis] += distance * -std::log(decelerationRate);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    const float seconds = Time::RealDeltaSeconds();
    if (dragging) {
        if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, 1 - std::exp(-kVelocityResponse * seconds));
        dragged = {};
    } else {
        for (const int axis : {0, 1}) Coast(axis, seconds);
    }

    if (const Extents extents = Measure(); extents != announced) {
        announced = extents;
        onValueChanged.RaiseGuarded(NormalizedPosition());
    }
}

void ScrollView::Coast(int axis, float seconds) {
    float& speed = velocity[axis];
    if (!Scrolls(axis)) {
        speed = 0;
        return;
    }
    const Extents extents = Measure();
    const float stretch = extents.Overshoot()[axis];
    if (stretch != 0 && movement == Movement::Elastic) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float stiffness = 2 / std::max(elasticitySeconds, kShortestSpringSeconds);
        const float decay = std::exp(-stiffness * seconds);
        const float push = (speed + stiffness * stretch) * seconds;
        float left = (stretch + push) * decay;
        speed = (speed - stiffness * push) * decay;
        if (std::abs(left) < kRestDistance && std::abs(speed) < kRestSpeed) left = speed = 0;
        return MoveContent(axis, left - stretch);
    }

    speed *= std::pow(decelerationRate, seconds);
    if (!inertia || std::abs(speed) < kRestSpeed) speed = 0;
    const float distance = speed * seconds;
    // However long this frame was, an elastic view gives only so much before the spring takes over.
    float refused = extents.Overshoot(Vec2(distance))[axis];
    if (movement == Movement::Elastic) {
        refused -= Stretched(refused, std::max(extents.view.size[axis], 1.0F));
    } else if (refused != 0) {
        speed = 0;
    }
    MoveContent(axis, distance - refused);
}

void ScrollView::OnDisable() {
    dragging = false;
    mayFling = false;
    StopMovement();
}

}  // namespace Engine
