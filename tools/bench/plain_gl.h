#pragma once

#include <array>
#include <vector>

#include "engine/platform/bitmap.h"

namespace Bench {

/// The least that drawing a background and its sprites can cost: one sample a pixel, and two draw calls.
/// It shares the current context with the renderer and leaves that one's state as it was.
class PlainGl {
public:
    PlainGl(const Engine::Bitmap& background, const Engine::Bitmap& sprite);

    /// The first quad is the background. Corners run from -1 to 1.
    void Draw(const std::vector<Engine::Quad>& quads) const;

private:
    unsigned program;
    unsigned layout = 0;
    unsigned buffer = 0;
    std::array<unsigned, 2> textures;
};

}  // namespace Bench
