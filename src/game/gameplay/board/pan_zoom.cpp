/*
 * Polls the touches once a frame and raises start, change and end events for as long as exactly
 * two fingers are down. A third finger ends the pinch just as lifting one does, and coming back to
 * two has to pass the start check again.
 */
#include "game/gameplay/board/pan_zoom.h"

#include <algorithm>
#include <iterator>

#include "engine/app/screen.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_system.h"

namespace Mosaiq::Gameplay::Scripts {
namespace {

constexpr float kChangePerPixel = 0.01F;

std::vector<Engine::Touch> FingersDown() {
    std::vector<Engine::Touch> fingers;
    std::ranges::copy_if(Engine::Input::Touches(), std::back_inserter(fingers), &Engine::Touch::IsDown);
    return fingers;
}

}  // namespace

Engine::Vec2 PanZoom::Focus() {
    const auto fingers = FingersDown();
    Engine::Vec2 focus{};
    for (const Engine::Touch& finger : fingers) {
        focus += Engine::Screen::ToWorld(finger.position) / static_cast<float>(fingers.size());
    }
    return focus;
}

bool PanZoom::MayStart() const {
    if (!area) return true;
    const auto& events = Engine::EventSystem::Current();
    const Engine::SceneObject* hit = events.HitAt(Engine::Screen::FromWorld(Focus()));
    // With an area set, a pinch whose middle hits nothing at all is refused too.
    return events.IsEnabled() && hit && hit->Transform().IsWithin(*area);
}

void PanZoom::OnFrame() {
    const auto fingers = FingersDown();
    if (fingers.size() != 2) {
        if (std::exchange(isZooming, false)) Events().OnEndZoom.Raise();
        return;
    }
    if (!isZooming) {
        if (!MayStart()) return;
        isZooming = true;
        Events().OnStartZoom.Raise();
    }
    const Engine::Vec2 gap = fingers[0].position - fingers[1].position;
    // Taking the deltas off the gap gives the gap of the frame before: fingers now 300 pixels
    // apart that were 280 apart raise 20 * 0.01 = 0.2.
    const float different = glm::length(gap) - glm::length(gap - (fingers[0].delta - fingers[1].delta));
    Events().OnChanged.Raise(different * kChangePerPixel);
}

}  // namespace Mosaiq::Gameplay::Scripts
