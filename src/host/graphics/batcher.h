#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/platform/bitmap.h"
#include "engine/platform/draw_list.h"

namespace Host {

/// Triangles of one texture: one draw call.
struct Batch {
    Engine::TextureId texture;
    /// Into the list's vertices.
    std::vector<std::uint32_t> indices;
};

/// Where a texture is wholly opaque, in square blocks of texels: a few bits for each, not a copy of its pixels.
class OpaqueBlocks {
public:
    explicit OpaqueBlocks(const Engine::Bitmap& bitmap);

    /// A block that the patch covers only in part may have turned translucent, and is taken as such from now on.
    void Update(Engine::Vec2i topLeft, const Engine::Bitmap& patch);
    /// Whether every texel from `low` to `high`, both included and held within the texture, is fully opaque.
    bool Opaque(Engine::Vec2i low, Engine::Vec2i high) const;
    Engine::Vec2i Size() const { return size; }

private:
    static constexpr int kSide = 4;

    Engine::Vec2i size;
    Engine::Vec2i blocks;
    std::vector<bool> opaque;
};

/// Sorts a list into few batches without changing the picture: a shape joins the earliest batch of its texture that
/// keeps it above everything it overlaps. Shapes outside the picture, or outside `within` where it is given, are left
/// out. Given `within` and where the textures are opaque, so are those that a shape above hides there wholly.
std::vector<Batch> SortIntoBatches(const Engine::DrawList& list, const std::optional<Engine::Rect>& within = {},
                                   const std::map<Engine::TextureId, OpaqueBlocks>* opaque = nullptr);

}  // namespace Host
