#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "engine/platform/renderer.h"

namespace Testing {

/// Presents ten frames of a small picture and hands each to `check` once it is presented. In them shapes move across
/// pixels, turn, come, go and slide out of a mask, over a see-through one and a texture that changes. `inPart`, each
/// is given with the areas in which it differs from the one before, as the engine finds them. Returns how many were
/// presented in part.
int PresentMovingPicture(Engine::Renderer& renderer, Engine::Vec2i windowSize, bool inPart,
                         const std::function<void(int frame, const Engine::DrawList& list)>& check);

/// The pixels, as "(x, y)" from the top left, at which a picture drawn in part is further from a whole repaint of the
/// same list than rounding takes it. The same shapes cover each pixel in both, but not in the same draw calls, and a
/// driver may round a pixel by what else its call holds: llvmpipe's then differ by a level of a channel, now and then
/// by two. A shape left out or drawn twice shows as far more.
std::string PixelsApart(std::span<const std::uint8_t> inPart, std::span<const std::uint8_t> whole, int width);

}  // namespace Testing
