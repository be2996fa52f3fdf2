#pragma once

#include "engine/scene/scenes.h"
#include "game/shell/hud/hud_layers.h"

namespace Mosaiq {

/// The camera, which clears the screen to paper. Every scene starts with it.
void BuildCamera(Engine::Scene& scene);
/// The manager of the scene's layers, and the popup layer with the popups that any scene may show.
/// The scene adds its own to `templateFrames`.
PopupHUD& BuildPopupLayer(Engine::Scene& scene);

}  // namespace Mosaiq
