#pragma once

#include "engine/scene/component.h"

namespace Mosaiq {

/// The one component of a scene that the scene loader drives.
class SceneInitializable : public Engine::Component {
public:
    /// After the scene has been activated, while the loader still covers it.
    virtual Engine::Routine IInitialize() = 0;
    /// Before the scene is unloaded. After an interrupted switch, `IInitialize` may not have run or not have ended.
    virtual Engine::Routine Release() = 0;
};

}  // namespace Mosaiq
