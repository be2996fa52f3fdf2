/*
 * Runs layout over the object tree. Root canvases are fitted to the screen first, then each active
 * root is searched for the topmost objects with an enabled layout component. From such an object
 * the whole tree below is walked twice, widths before heights, because a height such as that of
 * wrapped text depends on the width.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/app/frame_steps.h"
#include "engine/app/screen.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace Engine {
namespace {

// Objects count when they are active themselves, so that a tree can be laid out before it is shown.
template <class T, class Visit>
void ForEachEnabled(const SceneObject& object, UiRole role, Visit visit) {
    for (const auto& component : object.Components()) {
        // The cast is unchecked, so a role may be reported only by types that derive from the
        // matching T.
        if (component->RoleInUi() == role && component->IsEnabled()) visit(static_cast<T&>(*component));
    }
}

template <class Visit>
void ForEachLayout(const SceneObject& object, Visit visit) {
    ForEachEnabled<LayoutComponent>(object, UiRole::Layout, visit);
}

template <class Visit>
void ForEachActiveChild(const SceneObject& object, Visit visit) {
    for (const Transform* child : object.Transform().Children()) {
        if (child->Owner().IsActiveSelf()) visit(child->Owner());
    }
}

void LayOutAlong(const SceneObject& object, Axis axis) {
    // The object takes its own size before it places children in it, and children follow once
    // their parent has sized them. Each call is guarded by itself, so a failing component does not
    // stop the others.
    ForEachLayout(object, [axis](LayoutComponent& layout) { Guarded([&] { layout.Resize(axis); }); });
    ForEachLayout(object, [axis](LayoutComponent& layout) { Guarded([&] { layout.Arrange(axis); }); });
    ForEachActiveChild(object, [axis](const SceneObject& child) { LayOutAlong(child, axis); });
}

}  // namespace

LayoutSize Layout::Measure(const SceneObject& object, Axis axis) {
    LayoutSize size;
    ForEachEnabled<Graphic>(object, UiRole::Graphic, [&](const Graphic& graphic) {
        size.preferred = std::max(size.preferred, graphic.PreferredLength(axis));
    });
    ForEachLayout(object, [&](LayoutComponent& layout) { layout.Measure(axis, size); });
    // Runs after every Measure, so an override wins whatever the order of the components.
    ForEachLayout(object, [&](const LayoutComponent& layout) { layout.Override(axis, size); });
    // A minimum of 80 with a preference of 50 yields a preference of 80.
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

bool Layout::IsIgnored(const SceneObject& object) {
    bool ignored = false;
    ForEachLayout(object, [&](const LayoutComponent& layout) { ignored |= layout.IsIgnored(); });
    return ignored;
}

void Layout::Rebuild(const SceneObject& root) {
    // Most objects have no layout above them, and are visited only this once.
    bool laysOut = false;
    ForEachLayout(root, [&](const LayoutComponent&) { laysOut = true; });
    // Descends only while no layout is found; below one, LayOutAlong visits every active object
    // itself.
    if (!laysOut) return ForEachActiveChild(root, Rebuild);
    LayOutAlong(root, kHorizontal);
    LayOutAlong(root, kVertical);
}

void Layout::ForceUpdateCanvases() {
    ForEachRootCanvas([](const Canvas& canvas) { Guarded([&] { canvas.Fit(Screen::Size()); }); });
    for (const SceneObject* root : Scenes::Roots()) {
        if (root->IsActiveInHierarchy()) Rebuild(*root);
    }
}

void Internal::RunLayout() {
    Layout::ForceUpdateCanvases();
}

}  // namespace Engine
