#pragma once

#include <functional>

#include "engine/platform/renderer.h"

namespace Testing {

/// Presents ten frames of a small picture and hands each to `check` once it is presented. In them shapes move across
/// pixels, turn, come, go and slide out of a mask, over a see-through one and a texture that changes. `inPart`, each
/// is given with the areas in which it differs from the one before, as the engine finds them. Returns how many were
/// presented in part.
int PresentMovingPicture(Engine::Renderer& renderer, Engine::Vec2i windowSize, bool inPart,
                         const std::function<void(int frame, const Engine::DrawList& list)>& check);

}  // namespace Testing
