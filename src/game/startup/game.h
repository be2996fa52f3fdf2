#pragma once

#include "engine/app/application.h"

namespace Mosaiq {

/// The scenes of the game and what runs around the first of them.
Engine::GameDefinition DefineGame();

/// The sheet that the loading screen's first frame draws from, which is worth reading while the window opens.
inline constexpr const char* kFirstFrameSheet = "ui/atlas0.png";

}  // namespace Mosaiq
