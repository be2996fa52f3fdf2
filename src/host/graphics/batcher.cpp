#include "host/graphics/batcher.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Host {
namespace {

struct Box {
    Engine::Vec2 min;
    Engine::Vec2 max;

    /// Boxes that only touch share no pixel.
    bool Overlaps(const Box& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Box BoxAround(std::span<const Engine::Vertex> vertices) {
    Box box{vertices.front().position, vertices.front().position};
    for (const Engine::Vertex& vertex : vertices) {
        box = {glm::min(box.min, vertex.position), glm::max(box.max, vertex.position)};
    }
    return box;
}

/// An upright rectangle drawn at full alpha from the full size of its texture: it hides what lies under it wherever
/// the texels it shows there, and those that filtering blends in at their edge, are all fully opaque.
class Cover {
public:
    static std::optional<Cover> Of(std::span<const Engine::Vertex> corners, const OpaqueBlocks& texture) {
        if (corners.size() != 4) return std::nullopt;
        const Box box = BoxAround(corners);
        if (!(box.min.x < box.max.x && box.min.y < box.max.y)) return std::nullopt;
        // Which corner of the box each is at, as a bit for each axis, and the texture's coordinates at each side.
        std::array<unsigned, 4> at{};
        std::array<std::optional<float>, 4> sides;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const Engine::Vertex& corner = corners[i];
            if (corner.color[3] != 255) return std::nullopt;
            const bool right = corner.position.x == box.max.x;
            const bool top = corner.position.y == box.max.y;
            if ((!right && corner.position.x != box.min.x) || (!top && corner.position.y != box.min.y)) {
                return std::nullopt;
            }
            at[i] = (right ? 1U : 0U) | (top ? 2U : 0U);
            // Along each side of the box, one coordinate of the texture holds still, or else the shape is turned.
            for (const auto& [side, coordinate] : {std::pair{right ? 1 : 0, corner.uv.x}, {top ? 3 : 2, corner.uv.y}}) {
                if (sides[side] && *sides[side] != coordinate) return std::nullopt;
                sides[side] = coordinate;
            }
        }
        // Opposite corners follow each other across each of the two triangles.
        if ((at[0] ^ at[2]) != 3 || (at[1] ^ at[3]) != 3) return std::nullopt;

        const Engine::Vec2 texels(texture.Size());
        const Engine::Vec2 atMin = Engine::Vec2(*sides[0], *sides[2]) * texels;
        const Engine::Vec2 perPixel = (Engine::Vec2(*sides[1], *sides[3]) * texels - atMin) / (box.max - box.min);
        // The fragment shader's bias keeps to the full size until the texture shrinks to just under half.
        constexpr float kLargestShrinking = 2;
        if (std::abs(perPixel.x) > kLargestShrinking || std::abs(perPixel.y) > kLargestShrinking) return std::nullopt;
        // The pixels whose centres lie inside it by more than a rasteriser may move its edges: before it takes the
        // centres inside, it snaps the corners to its grid, which OpenGL ES lets be as coarse as 1/16 of a pixel, and
        // it may leave out a centre that then lies on an edge. Twice that leaves room for the rounding of the corners
        // on their way to the grid.
        constexpr float kSnap = 2.0F / 16;
        const Box inner{glm::floor(box.min + kSnap - 0.5F) + 1.0F, glm::ceil(box.max - kSnap - 0.5F)};
        return Cover(box, inner, texture, atMin, perPixel);
    }

    /// Of whole pixels: what of it the cover surely paints.
    std::optional<Box> Under(const Box& region) const {
        const Box under{glm::max(region.min, inner.min), glm::min(region.max, inner.max)};
        if (!(under.min.x < under.max.x && under.min.y < under.max.y)) return std::nullopt;
        return under;
    }

    /// Of whole pixels, all of which it surely paints.
    bool Hides(const Box& region) const {
        const Engine::Vec2 a = atMin + (region.min + 0.5F - box.min) * perPixel;
        const Engine::Vec2 b = atMin + (region.max - 0.5F - box.min) * perPixel;
        // A bilinear sample reaches half a texel beyond its point, and a texel more allows for rounding.
        constexpr float kReach = 1.5F;
        const Engine::Vec2 last(texture->Size() - 1);
        const Engine::Vec2 low = glm::clamp(glm::floor(glm::min(a, b) - kReach), Engine::Vec2(0), last);
        const Engine::Vec2 high = glm::clamp(glm::floor(glm::max(a, b) + kReach), Engine::Vec2(0), last);
        return texture->Opaque(Engine::Vec2i(low), Engine::Vec2i(high));
    }

private:
    Cover(const Box& box, const Box& inner, const OpaqueBlocks& texture, Engine::Vec2 atMin, Engine::Vec2 perPixel)
        : box(box), inner(inner), texture(&texture), atMin(atMin), perPixel(perPixel) {}

    Box box;
    Box inner;
    const OpaqueBlocks* texture;
    /// In texels.
    Engine::Vec2 atMin;
    Engine::Vec2 perPixel;
};

/// Whether the covers together hide every pixel of a region of whole pixels: each where all it paints of what is left
/// is opaque.
bool HiddenUnder(const Box& region, std::span<const Cover> covers) {
    // Past this, the pieces cost more to follow than the pixels they might save.
    constexpr std::size_t kMostPieces = 16;
    std::vector<Box> left{region};
    std::vector<Box> still;
    for (const Cover& cover : covers) {
        still.clear();
        for (const Box& piece : left) {
            const std::optional<Box> under = cover.Under(piece);
            if (!under || !cover.Hides(*under)) {
                still.push_back(piece);
                continue;
            }
            // What lies beyond it: bands below and above, then on either side.
            if (piece.min.y < under->min.y) still.push_back({piece.min, {piece.max.x, under->min.y}});
            if (under->max.y < piece.max.y) still.push_back({{piece.min.x, under->max.y}, piece.max});
            if (piece.min.x < under->min.x)
                still.push_back({{piece.min.x, under->min.y}, {under->min.x, under->max.y}});
            if (under->max.x < piece.max.x)
                still.push_back({{under->max.x, under->min.y}, {piece.max.x, under->max.y}});
        }
        if (still.empty()) return true;
        if (still.size() > kMostPieces) return false;
        std::swap(left, still);
    }
    return false;
}

/// Where more shapes crowd an area, those further down are not looked at as covers: each costs every shape below it.
constexpr std::size_t kMostCovers = 64;

/// The last batch that holds something under `box`, or else the first.
std::size_t LastBatchUnder(const Box& box, const std::vector<std::vector<Box>>& boxesByBatch) {
    for (std::size_t batch = boxesByBatch.size(); batch-- > 1;) {
        if (std::ranges::any_of(boxesByBatch[batch], [&](const Box& other) { return box.Overlaps(other); }))
            return batch;
    }
    return 0;
}

}  // namespace

OpaqueBlocks::OpaqueBlocks(const Engine::Bitmap& bitmap)
    : size(bitmap.size), blocks((size + kSide - 1) / kSide), opaque(std::size_t(blocks.x) * blocks.y, true) {
    Update({0, 0}, bitmap);
}

void OpaqueBlocks::Update(Engine::Vec2i topLeft, const Engine::Bitmap& patch) {
    const Engine::Vec2i end = glm::min(topLeft + patch.size, size);
    if (end.x <= topLeft.x || end.y <= topLeft.y) return;
    const Engine::Vec2i first = topLeft / kSide;
    const Engine::Vec2i last = (end - 1) / kSide;
    // Row by row, the alpha that all texels of each block in the row of blocks share so far.
    std::vector<std::uint8_t> shared(last.x - first.x + 1);
    for (int y = first.y; y <= last.y; ++y) {
        const int top = y * kSide;
        const int bottom = std::min(top + kSide, size.y);
        const bool rowsWhole = top >= topLeft.y && bottom <= end.y;
        std::ranges::fill(shared, rowsWhole ? 255 : 0);
        for (int row = top; row < bottom && rowsWhole; ++row) {
            const std::uint8_t* const texels = &patch.pixels[4 * std::size_t(row - topLeft.y) * patch.size.x];
            for (int x = first.x; x <= last.x; ++x) {
                const int left = x * kSide;
                const int right = std::min(left + kSide, size.x);
                // A block that reaches beyond the patch is taken as translucent: its texels there are not the patch's.
                std::uint8_t alpha = left >= topLeft.x && right <= end.x ? 255 : 0;
                for (int column = left; column < right && alpha != 0; ++column)
                    alpha &= texels[4 * (column - topLeft.x) + 3];
                shared[x - first.x] &= alpha;
            }
        }
        for (int x = first.x; x <= last.x; ++x) opaque[std::size_t(y) * blocks.x + x] = shared[x - first.x] == 255;
    }
}

bool OpaqueBlocks::Opaque(Engine::Vec2i low, Engine::Vec2i high) const {
    for (int y = low.y / kSide; y <= high.y / kSide; ++y) {
        for (int x = low.x / kSide; x <= high.x / kSide; ++x) {
            if (!opaque[std::size_t(y) * blocks.x + x]) return false;
        }
    }
    return true;
}

std::vector<Batch> SortIntoBatches(const Engine::DrawList& list, const std::optional<Engine::Rect>& within,
                                   const std::map<Engine::TextureId, OpaqueBlocks>* opaque) {
    Box picture{{0, 0}, list.size};
    if (within) picture = {glm::max(picture.min, within->min), glm::min(picture.max, within->Max())};
    const auto cornersOf = [&](const Engine::Shape& shape) {
        return std::span(list.vertices).subspan(shape.firstVertex, shape.vertexCount);
    };

    // From the top down, each shape may be hidden by the covers above it, where every pixel it has in the picture lies
    // under one of them.
    std::vector<bool> hidden(list.shapes.size());
    if (within && opaque) {
        std::vector<Cover> above;
        std::vector<Cover> over;
        for (std::size_t i = list.shapes.size(); i-- > 0;) {
            const Engine::Shape& shape = list.shapes[i];
            if (shape.vertexCount < 3) continue;
            const Box box = BoxAround(cornersOf(shape));
            if (!box.Overlaps(picture)) continue;
            const Box region{glm::floor(glm::max(box.min, picture.min)), glm::ceil(glm::min(box.max, picture.max))};
            over.clear();
            std::ranges::copy_if(above, back_inserter(over),
                                 [&](const Cover& cover) { return cover.Under(region).has_value(); });
            hidden[i] = !over.empty() && HiddenUnder(region, over);
            // A hidden cover still hides: the pixels it would paint are painted over.
            const auto texture = opaque->find(shape.texture);
            if (texture == opaque->end() || above.size() == kMostCovers) continue;
            if (const std::optional<Cover> cover = Cover::Of(cornersOf(shape), texture->second))
                above.push_back(*cover);
        }
    }

    std::vector<Batch> batches;
    std::vector<std::vector<Box>> boxesByBatch;
    for (std::size_t i = 0; i < list.shapes.size(); ++i) {
        const Engine::Shape& shape = list.shapes[i];
        if (shape.vertexCount < 3 || hidden[i]) continue;
        const Box box = BoxAround(cornersOf(shape));
        if (!box.Overlaps(picture)) continue;

        std::size_t batch = LastBatchUnder(box, boxesByBatch);
        while (batch < batches.size() && batches[batch].texture != shape.texture) ++batch;
        if (batch == batches.size()) {
            batches.push_back({shape.texture});
            boxesByBatch.emplace_back();
        }

        boxesByBatch[batch].push_back(box);
        std::vector<std::uint32_t>& indices = batches[batch].indices;
        for (std::uint32_t corner = 2; corner < shape.vertexCount; ++corner) {
            const std::uint32_t first = shape.firstVertex;
            indices.insert(indices.end(), {first, first + corner - 1, first + corner});
        }
    }
    return batches;
}

}  // namespace Host
