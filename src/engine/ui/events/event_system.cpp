#include "engine/ui/events/event_system.h"

#include "engine/app/screen.h"
#include "engine/core/global.h"
#include "engine/ui/events/hit_test.h"

namespace Engine {
namespace {

/// Of the screen's height, so that it is about the same distance on any phone.
constexpr float kDragThresholdFraction = 0.01F;

}  // namespace

EventSystem& EventSystem::Current() {
    return Global<EventSystem>();
}

SceneObject* EventSystem::HitAt(Vec2 screenPoint) const {
    return Internal::HitTest(screenPoint).object;
}

float EventSystem::DragThreshold() const {
    return static_cast<float>(Screen::Size().y) * kDragThresholdFraction;
}

}  // namespace Engine
