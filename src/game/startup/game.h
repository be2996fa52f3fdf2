#pragma once

#include "engine/app/application.h"

namespace Mosaiq {

/// The scenes of the game and what runs around the first of them.
Engine::GameDefinition DefineGame();

}  // namespace Mosaiq
