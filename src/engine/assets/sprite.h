#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/bitmap.h"
#include "engine/platform/draw_list.h"
#include "engine/platform/renderer.h"

namespace Engine {

/// Pixels that the renderer holds for as long as this object lives.
class Texture {
public:
    Texture(Bitmap bitmap, TextureUse use);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    TextureId Id() const { return id; }
    Vec2i Size() const { return size; }
    /// Whether it is more than half opaque there, to within a few pixels. From its top left corner, 0 to 1.
    bool IsOpaqueAt(Vec2 uv) const;

private:
    std::weak_ptr<Renderer> renderer;
    Vec2i size;
    /// Rows of square cells, from the top.
    std::vector<std::vector<bool>> opaque;
    TextureId id;
};

/// A named part of a texture.
struct SpriteData {
    /// What it was loaded by: "ui/medal".
    std::string path;
    std::shared_ptr<const Texture> texture;
    /// From the texture's top left corner, 0 to 1.
    Rect uv{{0, 0}, {1, 1}};
    /// The native size, in canvas units.
    Vec2 size;
    /// The edges that a sliced image does not stretch, in canvas units.
    Edges border;

    /// The last part of the path: "medal".
    std::string Name() const { return path.substr(path.rfind('/') + 1); }
    /// From its bottom left corner, 0 to 1.
    bool IsOpaqueAt(Vec2 point) const { return texture->IsOpaqueAt(uv.min + uv.size * Vec2{point.x, 1 - point.y}); }
};

/// Empty means no sprite.
using Sprite = std::shared_ptr<const SpriteData>;

}  // namespace Engine
