#include "drive/lazy_renderer.h"

#include <algorithm>
#include <utility>

namespace Drive {

using Engine::kNoTexture;
using Engine::TextureId;

TextureId LazyRenderer::CreateTexture(Engine::Bitmap bitmap, Engine::TextureUse use) {
    textures[++lastTexture] = {std::move(bitmap), use};
    return lastTexture;
}

void LazyRenderer::UpdateTexture(TextureId texture, Engine::Vec2i topLeft, const Engine::Bitmap& patch) {
    Texture& target = textures.at(texture);
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * patch.size.x;
    for (std::ptrdiff_t y = 0; y < patch.size.y; ++y) {
        const std::ptrdiff_t firstPixel = (topLeft.y + y) * target.bitmap.size.x + topLeft.x;
        std::copy_n(patch.pixels.begin() + y * rowBytes, rowBytes, target.bitmap.pixels.begin() + 4 * firstPixel);
    }
    DropUpload(target);
}

void LazyRenderer::DestroyTexture(TextureId texture) {
    if (auto known = textures.extract(texture)) DropUpload(known.mapped());
}

void LazyRenderer::Present(const Engine::DrawList& list, Engine::Vec2i windowSize, std::span<const Engine::Rect>) {
    shown = list;
    shownWindowSize = windowSize;
    ++picturesShown;
}

Engine::Bitmap LazyRenderer::Capture(const Engine::DrawList& list) {
    const bool wasStopped = !gl;
    Engine::Bitmap picture = Draw(list, list.size);
    // The game captures a picture seldom, to save it. Kept for the next time, OpenGL and its copies of the textures
    // would take as much again as the textures themselves, for the rest of the run.
    if (wasStopped) StopGl();
    return picture;
}

Engine::Bitmap LazyRenderer::Draw(Engine::DrawList list, Engine::Vec2i windowSize) {
    if (!gl) {
        gl = std::make_unique<Host::GlRenderer>(
            std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Offscreen, Engine::Vec2i{1, 1}));
    }
    // A texture may have ended with the frame that showed it.
    std::erase_if(list.shapes, [this](const Engine::Shape& shape) {
        return shape.texture != kNoTexture && !textures.contains(shape.texture);
    });
    for (Engine::Shape& shape : list.shapes) {
        if (shape.texture != kNoTexture) shape.texture = Upload(textures.at(shape.texture));
    }
    return gl->CaptureWindow(list, windowSize);
}

TextureId LazyRenderer::Upload(Texture& texture) {
    if (texture.uploaded == kNoTexture) texture.uploaded = gl->CreateTexture(texture.bitmap, texture.use);
    return texture.uploaded;
}

void LazyRenderer::StopGl() {
    for (auto& [id, texture] : textures) texture.uploaded = kNoTexture;
    gl.reset();
}

void LazyRenderer::DropUpload(Texture& texture) {
    if (texture.uploaded != kNoTexture) gl->DestroyTexture(std::exchange(texture.uploaded, kNoTexture));
}

}  // namespace Drive
