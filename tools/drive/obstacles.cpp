#include "drive/obstacles.h"

#include <array>
#include <string_view>

#include "drive/inspect.h"
#include "engine/app/screen.h"
#include "engine/render/draw_order.h"
#include "engine/ui/events/event_system.h"

namespace Drive {
namespace {

/// The controls that get a player past something, by the ends of their paths. A new popup or lesson adds its own.
constexpr std::array kWaysPast = std::to_array<std::string_view>({
    "/Body/close",
    "/Close ad",
    "/Body/No thanks",
    "/Spot/Try it",
    "/Accept",
});

/// As fractions of a rectangle, from its middle outwards.
constexpr std::array kProbes{0.5F, 0.3F, 0.7F, 0.1F, 0.9F};

}  // namespace

std::optional<Engine::Vec2> TouchPoint(const Engine::SceneObject& object) {
    const Engine::Rect rect = WindowRect(object);
    const Engine::Rect screen{{}, Engine::Screen::Size()};
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Engine::Vec2 point = rect.min + rect.size * Engine::Vec2{x, y};
            const Engine::Vec2 onScreen = Engine::Screen::FromWindow(point);
            const Engine::SceneObject* hit = Engine::EventSystem::Current().HitAt(onScreen);
            if (hit && screen.Contains(onScreen) && hit->Transform().IsWithin(object.Transform())) return point;
        }
    }
    return std::nullopt;
}

std::optional<Engine::Vec2> WayPastObstacle() {
    for (const Engine::SceneObject* object : Engine::ObjectsInDrawOrder()) {
        const auto namesIt = [object](std::string_view end) {
            return end.ends_with(object->Name()) && object->Path().ends_with(end);
        };
        if (std::ranges::none_of(kWaysPast, namesIt)) continue;
        if (const auto point = TouchPoint(*object)) return point;
    }
    return std::nullopt;
}

}  // namespace Drive
