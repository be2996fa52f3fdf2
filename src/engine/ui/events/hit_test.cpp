#include "engine/ui/events/hit_test.h"

#include <optional>

#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/render/draw_order.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine::Internal {
namespace {

/// Nothing for an object that is scaled to nothing, which no point lies on.
std::optional<Vec2> LocalPoint(const Transform& space, Vec2 worldPoint) {
    const Vec2 scale = space.WorldScale();
    if (scale.x == 0 || scale.y == 0) return std::nullopt;
    return space.ToLocal(worldPoint);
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
    if (!Rect{{}, Screen::Size()}.Contains(screenPoint)) return {};
    DrawOrder order;
    order.Collect(nullptr);
    const Vec2 worldPoint = Screen::ToWorld(screenPoint);
    const auto& items = order.Items();
    for (auto item = items.rbegin(); item != items.rend(); ++item) {
        if (Catches(order, *item, worldPoint)) return {item->object, item->context.raycaster->alwaysOn};
    }
    return {};
}

}  // namespace Engine::Internal
