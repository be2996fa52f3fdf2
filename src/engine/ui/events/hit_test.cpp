#include "engine/ui/events/hit_test.h"

#include <algorithm>
#include <optional>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/render/draw_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::Internal {
namespace {

/// Of a rectangle's size, what it may fall short of the screen and still cover it.
constexpr float kRoundingShare = 1e-4F;

/// Nothing for an object that is scaled to nothing, which no point lies on.
std::optional<Vec2> LocalPoint(const Transform& space, Vec2 worldPoint) {
    const Vec2 scale = space.WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return space.ToLocal(worldPoint);
}

/// Whether the rectangle holds every corner of the screen, up to the rounding of one that was stretched over it.
bool HoldsScreen(const RectTransform& rect, const Quad& screenCorners) {
    const Rect local = rect.LocalRect();
    const Vec2 slack = local.size * kRoundingShare;
    const Rect grown{local.min - slack, local.size + 2.0F * slack};
    return std::ranges::all_of(screenCorners, [&](Vec2 corner) {
        const std::optional<Vec2> point = LocalPoint(rect, corner);
        return point && grown.Contains(*point);
    });
}

/// The item's rectangle covers the whole screen, whose corners in the world these are, and no mask cuts it there.
bool CoversScreen(const DrawOrder& order, const DrawOrder::Item& item, const Quad& screenCorners) {
    const RectTransform* rect = item.object->Transform().AsRect();
    if (!rect || !HoldsScreen(*rect, screenCorners)) return false;
    for (int mask = item.context.mask; mask != DrawOrder::kNoMask; mask = order.Masks()[mask].outer) {
        if (!HoldsScreen(*order.Masks()[mask].rect, screenCorners)) return false;
    }
    return true;
}

bool Catches(const DrawOrder& order, const DrawOrder::Item& item, Vec2 worldPoint) {
    if (!item.graphic || !item.graphic->touchTarget || !item.context.raycaster || !item.context.blocksTouches) {
        return false;
    }
    for (int mask = item.context.mask; mask != DrawOrder::kNoMask; mask = order.Masks()[mask].outer) {
        const RectTransform& rect = *order.Masks()[mask].rect;
        if (!rect.LocalRect().Contains(rect.ToLocal(worldPoint))) return false;
    }
    const std::optional<Vec2> point = LocalPoint(item.object->Transform(), worldPoint);
    bool hit = false;
    if (point) Guarded([&] { hit = item.graphic->IsHit(*point); });
    return hit;
}

}  // namespace

Hit HitTest(Vec2 screenPoint) {
    const Rect screen{{}, Screen::Size()};
    const bool beside = !screen.Contains(screenPoint);
    if (beside && !Screen::WindowArea().Contains(screenPoint)) return {};
    Quad screenCorners = screen.Corners();
    for (Vec2& corner : screenCorners) corner = Screen::ToWorld(corner);
    DrawOrder order;
    order.Collect(nullptr);
    // Beside the screen, a touch is one at its edge for what covers all of it, and for nothing else.
    const Vec2 worldPoint = Screen::ToWorld(screen.ClosestPoint(screenPoint));
    const auto& items = order.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (beside && !CoversScreen(order, *item, screenCorners)) continue;
        if (Catches(order, *item, worldPoint)) return {item->object, item->context.raycaster->alwaysOn};
    }
    return {};
}

}  // namespace Engine::Internal
