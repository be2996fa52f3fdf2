#pragma once

#include <optional>

#include "engine/scene/scene_object.h"

namespace Drive {

/// A window point at which a finger reaches this object or one below it; nothing while it is covered or off the screen.
std::optional<Engine::Vec2> TouchPoint(const Engine::SceneObject& object);

/// Where to tap to get past the frontmost ad, popup or lesson that holds up a level; nothing when there is none.
std::optional<Engine::Vec2> WayPastObstacle();

}  // namespace Drive
