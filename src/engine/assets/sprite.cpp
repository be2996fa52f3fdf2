/*
 * Hands a bitmap to the renderer and keeps a coarse grid of its opacity, so hits can be tested
 * without the pixels.
 */
#include "engine/assets/sprite.h"

#include "engine/platform/platform.h"

namespace Engine {
namespace {

constexpr int kCellPixels = 4;

std::vector<std::vector<bool>> OpaqueCells(const Bitmap& bitmap) {
    std::vector<std::vector<bool>> rows;
    // One sample near the middle of each cell: a height of 10 gives rows at 2 and 6.
    for (int y = kCellPixels / 2; y < bitmap.size.y; y += kCellPixels) {
        std::vector<bool>& row = rows.emplace_back();
        for (int x = kCellPixels / 2; x < bitmap.size.x; x += kCellPixels) {
            row.push_back(bitmap.pixels[(y * bitmap.size.x + x) * 4 + 3] > 127);
        }
    }
    return rows;
}

}  // namespace

// The grid must be made before the bitmap is moved into the renderer, which the order of the
// members ensures.
Texture::Texture(Bitmap bitmap, TextureUse use)
    : renderer(Platform::Current().renderer),
      size(bitmap.size),
      opaque(OpaqueCells(bitmap)),
      id(Platform::Current().renderer->CreateTexture(std::move(bitmap), use)) {}

bool Texture::IsOpaqueAt(Vec2 uv) const {
    const Vec2i cell = glm::floor(uv * Vec2(size) / static_cast<float>(kCellPixels));
    if (cell.y < 0 || cell.y >= std::ssize(opaque)) return false;
    return cell.x >= 0 && cell.x < std::ssize(opaque[cell.y]) && opaque[cell.y][cell.x];
}

Texture::~Texture() {
    // When the renderer has gone first, there is nothing left to destroy.
    if (const auto owner = renderer.lock()) owner->DestroyTexture(id);
}

}  // namespace Engine
