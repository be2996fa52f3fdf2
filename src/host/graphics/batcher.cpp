#include "host/graphics/batcher.h"

#include <algorithm>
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

/// The last batch that holds something under `box`, or else the first.
std::size_t LastBatchUnder(const Box& box, const std::vector<std::vector<Box>>& boxesByBatch) {
    for (std::size_t batch = boxesByBatch.size(); batch-- > 1;) {
        if (std::ranges::any_of(boxesByBatch[batch], [&](const Box& other) { return box.Overlaps(other); }))
            return batch;
    }
    return 0;
}

}  // namespace

std::vector<Batch> SortIntoBatches(const Engine::DrawList& list, const std::optional<Engine::Rect>& within) {
    Box picture{{0, 0}, list.size};
    if (within) picture = {glm::max(picture.min, within->min), glm::min(picture.max, within->Max())};
    std::vector<Batch> batches;
    std::vector<std::vector<Box>> boxesByBatch;
    for (const Engine::Shape& shape : list.shapes) {
        if (shape.vertexCount < 3) continue;
        const Box box = BoxAround(std::span(list.vertices).subspan(shape.firstVertex, shape.vertexCount));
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
