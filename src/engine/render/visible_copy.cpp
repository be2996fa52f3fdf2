/*
 * Rebuilds a tree of scene objects by recursion, parent before children: each step adds an object,
 * copies its placement and then those enabled components that affect its look.
 */
#include "engine/render/visible_copy.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"

namespace Engine {
namespace {

void CopyPlacement(const Transform& from, Transform& to) {
    if (const RectTransform* rect = from.AsRect()) {
        // Not null here, because CopyVisibleTree makes the copy a Rect exactly when the source is
        // one.
        RectTransform& copy = *to.AsRect();
        copy.SetPivot(rect->Pivot());
        copy.SetSize(rect->Size());
    }
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
}

void CopyLook(const SceneObject& source, SceneObject& copy) {
    for (const auto& component : source.Components()) {
        if (!component->IsEnabled()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) graphic->CopyTo(copy);
        if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) {
            copy.Add<CanvasGroup>().alpha = group->alpha;
        }
        if (dynamic_cast<const Mask*>(component.get())) copy.Add<Mask>();
    }
}

}  // namespace

SceneObject& CopyVisibleTree(const SceneObject& source, Transform& parent) {
    const Transform& from = source.Transform();
    SceneObject& copy = parent.Owner().AddChild(source.Name(), from.AsRect() ? ObjectKind::Rect : ObjectKind::Plain);
    CopyPlacement(from, copy.Transform());
    CopyLook(source, copy);
    // Only children are tested, so a source that is itself inactive is still copied. A parent
    // inside the source would grow the very tree that is being walked.
    for (const Transform* child : from.Children()) {
        if (child->Owner().IsActiveSelf()) CopyVisibleTree(child->Owner(), copy.Transform());
    }
    return copy;
}

}  // namespace Engine
