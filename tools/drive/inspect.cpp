/*
 * Tells where the scene's objects are on the screen, for code that looks at the game from outside.
 * `WindowRect` is the base: the visibility test and the descriptions both measure with it.
 * `VisibleObjects` filters the collected draw order, while `DescribeObjects` turns each object in
 * draw order into JSON without that filter.
 */
#include "drive/inspect.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/app/screen.h"
#include "engine/core/type_name.h"
#include "engine/render/draw_order.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Drive {
namespace {

using Engine::Internal::DrawOrder;

// Cheap tests come first, then the boxes. Overlap is enough, so an object that is partly outside
// the window or a mask still counts.
bool IsVisible(const DrawOrder::Item& item, const DrawOrder& order) {
    if (item.context.alpha <= 0) return false;
    if (const Engine::Vec2 scale = item.object->Transform().WorldScale(); scale.x == 0 || scale.y == 0) return false;

    const Engine::Rect rect = WindowRect(*item.object);
    // Masks nest: the walk goes from the item's own mask outwards, and missing a single one hides
    // the item.
    for (int mask = item.context.mask; mask != DrawOrder::kNoMask; mask = order.Masks()[mask].outer) {
        if (!rect.Overlaps(WindowRect(order.Masks()[mask].rect->Owner()))) return false;
    }
    return rect.Overlaps({{0, 0}, Engine::Screen::WindowSize()});
}

double Hundredths(float pixels) {
    // 12.3456 becomes 1234.56, then 1235, then 12.35. The result is a double, so the JSON doesn't
    // show the stray digits of a widened float.
    return std::round(pixels * 100.0) / 100;
}

Engine::Json Describe(const Engine::SceneObject& object) {
    std::vector<std::string> components;
    for (const auto& owned : object.Components()) {
        const Engine::Component& component = *owned;
        components.push_back(Engine::TypeName(typeid(component)));
    }
    const auto [corner, size] = WindowRect(object);
    Engine::Json entry{{"path", object.Path()},
                       {"components", components},
                       {"rect", {Hundredths(corner.x), Hundredths(corner.y), Hundredths(size.x), Hundredths(size.y)}}};
    if (const auto* label = object.Get<Engine::Label>()) entry["text"] = label->text;
    if (const auto* image = object.Get<Engine::Image>()) {
        // An image without a sprite still gets the key, with an empty path, which tells it from an
        // object that has no image.
        entry["sprite"] = image->ShownSprite() ? image->ShownSprite()->path : "";
    }
    return entry;
}

}  // namespace

Engine::Rect WindowRect(const Engine::SceneObject& object) {
    const Engine::Transform& transform = object.Transform();
    Engine::Quad corners =
        transform.LocalToWorld().Corners(transform.AsRect() ? transform.AsRect()->LocalRect() : Engine::Rect{});
    // Each corner is converted by itself, since a turned object needs a larger upright box: a
    // square of 100 pixels turned by 45 degrees gets one about 141 wide.
    for (Engine::Vec2& corner : corners) corner = Engine::Screen::ToWindow(Engine::Screen::FromWorld(corner));
    return Engine::Rect::Around(corners);
}

std::vector<Engine::SceneObject*> VisibleObjects() {
    DrawOrder order;
    order.Collect(nullptr);
    std::vector<Engine::SceneObject*> visible;
    for (const DrawOrder::Item& item : order.Items()) {
        if (IsVisible(item, order)) visible.push_back(item.object);
    }
    return visible;
}

Engine::Json DescribeObjects() {
    auto objects = Engine::Json::array();
    for (const Engine::SceneObject* object : Engine::ObjectsInDrawOrder()) objects.push_back(Describe(*object));
    return objects;
}

}  // namespace Drive
