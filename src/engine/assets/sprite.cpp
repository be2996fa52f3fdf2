#include "engine/assets/sprite.h"

#include "engine/platform/platform.h"

namespace Engine {

Texture::Texture(Bitmap bitmap, bool mipmaps)
    : renderer(Platform::Current().renderer),
      size(bitmap.size),
      id(Platform::Current().renderer->CreateTexture(std::move(bitmap), mipmaps)) {}

Texture::~Texture() {
    if (const auto owner = renderer.lock()) owner->DestroyTexture(id);
}

}  // namespace Engine
