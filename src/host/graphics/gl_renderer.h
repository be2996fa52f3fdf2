#pragma once

#include <map>
#include <memory>

#include "engine/platform/renderer.h"
#include "host/graphics/gl_window.h"

namespace Host {

/// Draws with OpenGL ES 3. What it makes there ends with the window's context.
class GlRenderer : public Engine::Renderer {
public:
    explicit GlRenderer(std::shared_ptr<GlWindow> window);

    Engine::TextureId CreateTexture(Engine::Bitmap bitmap, bool mipmaps) override;
    void UpdateTexture(Engine::TextureId texture, Engine::Vec2i topLeft, const Engine::Bitmap& patch) override;
    void DestroyTexture(Engine::TextureId texture) override;

    void Present(const Engine::DrawList& list, Engine::Vec2i windowSize) override;
    Engine::Bitmap Capture(const Engine::DrawList& list) override { return CaptureWindow(list, list.size); }
    /// What `Present` would show.
    Engine::Bitmap CaptureWindow(const Engine::DrawList& list, Engine::Vec2i windowSize);

    /// Since it was made.
    std::int64_t DrawCalls() const { return drawCalls; }

private:
    void Draw(const Engine::DrawList& list, Engine::Vec2i targetSize);

    std::shared_ptr<GlWindow> window;
    int pictureSizeUniform;
    /// The names that OpenGL knows them by, which it does use twice.
    std::map<Engine::TextureId, unsigned> textures;
    Engine::TextureId lastTexture = Engine::kNoTexture;
    std::int64_t drawCalls = 0;
};

}  // namespace Host
