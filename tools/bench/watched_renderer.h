#pragma once

#include <map>
#include <optional>

#include "bench/figures.h"
#include "bench/plain_gl.h"
#include "host/graphics/gl_renderer.h"

namespace Bench {

/// The game's renderer, which here waits until each picture is finished and can draw it again the plain way.
class WatchedRenderer : public Host::GlRenderer {
public:
    /// Off, frames that only lead to what is measured pass quickly. Textures are uploaded all the same.
    bool draws = true;
    /// Of the last picture that was presented.
    Cost drawing;

    explicit WatchedRenderer(const std::shared_ptr<Host::GlWindow>& window);

    Engine::TextureId CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) override;
    void DestroyTexture(Engine::TextureId texture) override;
    std::size_t TexturesAlive() const { return names.size() - 1; }
    void Present(const Engine::DrawList& list, Engine::Vec2i windowSize,
                 std::span<const Engine::Rect> changed) override;

    /// The last picture again, straight to OpenGL.
    void PresentPlainly();

private:
    std::shared_ptr<Host::GlWindow> window;
    std::map<Engine::TextureId, unsigned> names;
    Engine::DrawList shown;
    std::optional<PlainGl> plain;
};

}  // namespace Bench
