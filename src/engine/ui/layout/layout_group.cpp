/*
 * Gives layout groups their list of children, the start of their content and the placing of a
 * child along one axis.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/scene/scene_object.h"

namespace Engine {

void LayoutGroup::Place(Engine::RectTransform& child, Axis axis, float start, float length) {
    // Joining the anchors must not change the length along the other axis.
    Vec2 size = child.Size();
    size[axis] = length;
    child.SetAnchors({0, 1}, {0, 1});
    child.SetSizeDelta(size);

    Vec2 position = child.AnchoredPosition();
    // Positions refer to the pivot, and y grows upwards: start 10, length 100 and a pivot of 0.5
    // give 60 across and -60 down.
    position[axis] = axis == kHorizontal ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
    child.SetAnchoredPosition(position);
}

const std::vector<Engine::RectTransform*>& LayoutGroup::LayoutChildren() {
    children.clear();
    for (Engine::Transform* child : Transform().Children()) {
        if (child->AsRect() && child->Owner().IsActiveSelf() && !Layout::IsIgnored(child->Owner())) {
            children.push_back(child->AsRect());
        }
    }
    return children;
}

float LayoutGroup::StartOffset(Axis axis, float contentLength) const {
    // Negative when the content is longer than the room; the alignment then spreads the overrun
    // instead of the spare.
    const float spare = RectTransform().Size()[axis] - padding.Sum()[axis] - contentLength;
    return (axis == kHorizontal ? padding.left : padding.top) + spare * AlignFractions(childAlignment)[axis];
}

}  // namespace Engine
