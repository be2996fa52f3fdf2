#pragma once

#include "engine/scene/scenes.h"

namespace Mosaiq {

/// The scene in which the level of `GameplayInputTransporter` is played.
void BuildGameplayScene(Engine::Scene& scene);

}  // namespace Mosaiq
