#pragma once

#include <vector>

#include "engine/core/json.h"
#include "engine/scene/scene_object.h"

/// What is on the screen of the running game.
namespace Drive {

/// The upright box around an object, in window pixels from the top left. That of a plain object has no size.
Engine::Rect WindowRect(const Engine::SceneObject& object);
/// The active objects that lie on the screen and are neither faded out nor masked away, back to front. Others may
/// cover them.
std::vector<Engine::SceneObject*> VisibleObjects();
/// Every active object in draw order, as the `tree` command lists them.
Engine::Json DescribeObjects();

}  // namespace Drive
