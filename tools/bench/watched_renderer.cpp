/*
 * Passes the game's calls on to the real renderer, noting each texture's OpenGL name and keeping
 * the last picture, so that it can be drawn again plainly.
 */
#include "bench/watched_renderer.h"

#include <GLES3/gl3.h>

namespace Bench {

// The renderer leaves the texture that it made last bound.

WatchedRenderer::WatchedRenderer(const std::shared_ptr<Host::GlWindow>& window)
    : GlRenderer(window), window(window), names{{Engine::kNoTexture, PlainGl::Bound(GL_TEXTURE_BINDING_2D)}} {}

Engine::TextureId WatchedRenderer::CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) {
    const Engine::TextureId texture = GlRenderer::CreateTexture(std::move(bitmap), use);
    names[texture] = PlainGl::Bound(GL_TEXTURE_BINDING_2D);
    return texture;
}

void WatchedRenderer::DestroyTexture(Engine::TextureId texture) {
    GlRenderer::DestroyTexture(texture);
    names.erase(texture);
}

void WatchedRenderer::Present(const Engine::DrawList& list, Engine::Vec2i windowSize,
                              std::span<const Engine::Rect> changed) {
    // Returns before touching `drawing` or `shown`, which keep their values.
    if (!draws) return;
    drawing = Cost::Of([&] {
        GlRenderer::Present(list, windowSize, changed);
        glFinish();
        // Copied inside the timed part, so that the copy isn't taken for the game's own work.
        shown = list;
    });
}

void WatchedRenderer::PresentPlainly() {
    if (!plain) plain.emplace();
    // `at` throws for an unknown texture, so those of the last picture must still be alive.
    plain->Draw(shown, [this](Engine::TextureId texture) { return names.at(texture); });
    window->Swap();
    glFinish();
}

}  // namespace Bench
