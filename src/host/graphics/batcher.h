#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/draw_list.h"

namespace Host {

/// Triangles of one texture: one draw call.
struct Batch {
    Engine::TextureId texture;
    /// Into the list's vertices.
    std::vector<std::uint32_t> indices;
};

/// Sorts a list into few batches without changing the picture: a shape joins the earliest batch of its texture that
/// keeps it above everything it overlaps. Shapes outside the picture, or outside `within` where it is given, are left
/// out.
std::vector<Batch> SortIntoBatches(const Engine::DrawList& list, const std::optional<Engine::Rect>& within = {});

}  // namespace Host
