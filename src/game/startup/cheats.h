#pragma once

#include "engine/scene/scenes.h"

namespace Mosaiq {

/// Registers the game's commands with the developer console.
void AddCheat();

/// The console's manager with its overlay.
void BuildConsole(Engine::Scene& scene);

}  // namespace Mosaiq
