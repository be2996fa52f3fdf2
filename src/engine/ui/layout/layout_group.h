#pragma once

#include <vector>

#include "engine/ui/layout/layout.h"

namespace Engine {

/// The base of the components that place their object's children. A group overrides `Measure` and `Arrange`.
/// Distances run from the group's left edge, and down from its top.
class LayoutGroup : public LayoutComponent {
public:
    Edges padding;
    Align childAlignment = Align::TopLeft;

    /// Anchors the child to the top left corner, and sets its start and its length along one axis.
    static void Place(Engine::RectTransform& child, Axis axis, float start, float length);

protected:
    /// The active children with a rectangle that are not ignored, in order; valid until the next call.
    const std::vector<Engine::RectTransform*>& LayoutChildren();
    /// Where content of this length starts, by the padding and the alignment.
    float StartOffset(Axis axis, float contentLength) const;

private:
    std::vector<Engine::RectTransform*> children;
};

}  // namespace Engine
