#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "host/graphics/gl_renderer.h"

namespace Drive {

/// Keeps textures and the last frame in memory, and starts OpenGL only when somebody wants to see pixels.
class LazyRenderer : public Engine::Renderer {
public:
    Engine::TextureId CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) override;
    void UpdateTexture(Engine::TextureId texture, Engine::Vec2i topLeft, const Engine::Bitmap& patch) override;
    void DestroyTexture(Engine::TextureId texture) override;
    void Present(const Engine::DrawList& list, Engine::Vec2i windowSize,
                 std::span<const Engine::Rect> changed) override;
    Engine::Bitmap Capture(const Engine::DrawList& list) override;

    /// The frame that was presented last.
    Engine::Bitmap Screenshot() { return Draw(shown, shownWindowSize); }
    const Engine::DrawList& ShownList() const { return shown; }
    std::int64_t PicturesShown() const { return picturesShown; }

private:
    struct Texture {
        Engine::Bitmap bitmap;
        Engine::TextureUse use;
        /// Its id in `gl`, while that holds the same pixels.
        Engine::TextureId uploaded = Engine::kNoTexture;
    };

    Engine::Bitmap Draw(Engine::DrawList list, Engine::Vec2i windowSize);
    Engine::TextureId Upload(Texture& texture);
    void DropUpload(Texture& texture);
    void StopGl();

    std::map<Engine::TextureId, Texture> textures;
    Engine::TextureId lastTexture = Engine::kNoTexture;
    Engine::DrawList shown;
    Engine::Vec2i shownWindowSize;
    std::int64_t picturesShown = 0;
    std::unique_ptr<Host::GlRenderer> gl;
};

}  // namespace Drive
