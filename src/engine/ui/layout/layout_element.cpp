/*
 * Lets an object replace what it asks of a layout, or take on the size that it asks for.
 */
#include "engine/ui/layout/layout_element.h"

namespace Engine {

void LayoutElement::Override(Axis axis, LayoutSize& size) const {
    const Request& request = axis == kHorizontal ? width : height;
    // A field left unset keeps the measured value; a set 0 does replace it.
    size.min = request.min.value_or(size.min);
    size.preferred = request.preferred.value_or(size.preferred);
    size.flexible = request.flexible.value_or(size.flexible);
}

void SizeFitter::Resize(Axis axis) {
    const Fit fit = axis == kHorizontal ? horizontal : vertical;
    if (fit == Fit::Unconstrained) return;
    // Measures the object with its own overrides included, before its groups arrange their
    // children.
    const LayoutSize size = Layout::Measure(Owner(), axis);
    const float length = fit == Fit::Min ? size.min : size.preferred;
    if (axis == kHorizontal) {
        RectTransform().SetWidth(length);
    } else {
        RectTransform().SetHeight(length);
    }
}

}  // namespace Engine
