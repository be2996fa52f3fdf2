#pragma once

#include <functional>

#include "engine/platform/draw_list.h"

namespace Bench {

/// Sends a list's shapes straight to OpenGL: in their order, from one buffer, with one sample a pixel and no tint.
/// It shares the current context with the renderer and leaves that one's state as it was.
class PlainGl {
public:
    PlainGl();

    /// `nameOf` gives OpenGL's name for a texture.
    void Draw(const Engine::DrawList& list, const std::function<unsigned(Engine::TextureId)>& nameOf) const;

    /// What is bound at present, as `GL_TEXTURE_BINDING_2D` and its like ask.
    static unsigned Bound(unsigned binding);

private:
    unsigned program;
    unsigned layout = 0;
    unsigned buffer = 0;
};

}  // namespace Bench
