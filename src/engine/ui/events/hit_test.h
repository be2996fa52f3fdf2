#pragma once

#include "engine/scene/scene_object.h"

namespace Engine::Internal {

struct Hit {
    /// Null when nothing was hit.
    SceneObject* object = nullptr;
    /// Its raycaster works while the event system is off.
    bool alwaysOn = false;
};

/// The topmost graphic that catches touches at this point.
Hit HitTest(Vec2 screenPoint);

}  // namespace Engine::Internal
