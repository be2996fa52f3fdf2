#pragma once

#include <optional>
#include <vector>

#include "engine/platform/draw_list.h"

namespace Engine::Internal {

/// Where `after` can look different from `before`, as a few rectangles of its pixels on whole pixels; none when only
/// what lies outside the picture changed. Nothing when it had better be drawn afresh: when its size, background or
/// margins changed, or when most of it did. A pixel outside the rectangles is covered by the same shapes, in the same
/// order, in both lists.
std::optional<std::vector<Rect>> ChangedAreas(const DrawList& before, const DrawList& after);

}  // namespace Engine::Internal
