/*
 * Flattens the scene trees into one list, back to front. The walk goes depth first, parents before
 * children, and hands each object its own copy of the context gathered above it, so that what a
 * canvas, group or mask changes reaches its descendants but not its siblings. A sort by sorting
 * order follows, which keeps the order of the walk among equals.
 */
#include "engine/render/draw_order.h"

#include <algorithm>
#include <optional>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine {

std::vector<SceneObject*> ObjectsInDrawOrder() {
    Internal::DrawOrder order;
    order.Collect(nullptr);
    std::vector<SceneObject*> objects;
    for (const auto& item : order.Items()) {
        // An object with several graphics has an item for each. They share a sorting order and so
        // stay neighbours, which makes a look at the last entry enough.
        if (objects.empty() || objects.back() != item.object) objects.push_back(item.object);
    }
    return objects;
}

namespace Internal {
namespace {

void EnterCanvas(const Canvas& canvas, DrawOrder::Context& context) {
    if (!context.inCanvas && canvas.camera && canvas.camera->offScreen) context.offScreenCamera = canvas.camera;
    if (!context.inCanvas || canvas.overrideSorting) {
        context.sortingOrder = canvas.sortingOrder;
        context.raycaster = nullptr;
    }
    if (canvas.ignoreMasks) context.mask = DrawOrder::kNoMask;
    context.inCanvas = true;
}

}  // namespace

void DrawOrder::Collect(const Camera* camera) {
    items.clear();
    masks.clear();
    for (SceneObject* root : Scenes::Roots()) Visit(*root, {}, camera);
    SortItems();
}

// There are few sorting orders and many items, so one pass for each order beats a stable sort, and allocates nothing.
void DrawOrder::SortItems() {
    const auto orderOf = [](const Item& item) { return item.context.sortingOrder; };
    // An empty list counts as sorted and leaves here; the minimum below needs at least one item.
    if (std::ranges::is_sorted(items, {}, orderOf)) return;
    unsorted.swap(items);
    items.clear();
    std::optional<int> order = orderOf(std::ranges::min(unsorted, {}, orderOf));
    while (order) {
        std::optional<int> next;
        // Each pass copies the items of one order and finds the next larger one: orders 0, 5, 0, 2
        // take three passes, for 0, 2 and 5.
        for (const Item& item : unsorted) {
            if (orderOf(item) == *order) items.push_back(item);
            if (orderOf(item) > *order) next = std::min(orderOf(item), next.value_or(orderOf(item)));
        }
        order = next;
    }
}

void DrawOrder::Visit(SceneObject& object, Context context, const Camera* camera) {
    if (!object.IsActiveInHierarchy()) return;

    const std::size_t first = items.size();
    const Raycaster* raycaster = nullptr;
    bool masksChildren = false;
    for (const auto& component : object.Components()) {
        if (!component->IsActiveAndEnabled()) continue;
        switch (component->RoleInUi()) {
            case UiRole::Graphic: items.push_back({&object, static_cast<Graphic*>(component.get())}); break;
            case UiRole::Canvas: EnterCanvas(static_cast<const Canvas&>(*component), context); break;
            case UiRole::Raycaster: raycaster = static_cast<const Raycaster*>(component.get()); break;
            case UiRole::CanvasGroup: {
                const auto& group = static_cast<const CanvasGroup&>(*component);
                context.alpha *= Clamp01(group.alpha);
                context.blocksTouches &= group.blocksTouches;
                break;
            }
            case UiRole::Mask: masksChildren = true; break;
            case UiRole::Layout:
            case UiRole::None: break;
        }
    }
    // Set after the loop, since entering a canvas clears the raycaster, and the two components may
    // come in either order.
    if (raycaster) context.raycaster = raycaster;

    if (items.size() == first) items.push_back({&object, nullptr});
    // Only this object's items are dropped. The walk goes on, as a canvas further down may belong
    // to the wanted camera.
    if (context.offScreenCamera != camera) items.resize(first);
    // Filled in last, so that a canvas or group that comes after the graphic among the components
    // still counts for it.
    for (std::size_t i = first; i < items.size(); ++i) items[i].context = context;

    if (const RectTransform* rect = masksChildren ? object.Transform().AsRect() : nullptr) {
        masks.push_back({rect, context.mask});
        context.mask = static_cast<int>(masks.size()) - 1;
    }
    for (const Transform* child : object.Transform().Children()) Visit(child->Owner(), context, camera);
}

}  // namespace Internal
}  // namespace Engine
