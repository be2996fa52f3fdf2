/*
 * Places children in a row or a column. Request finds what one child asks for, Total combines the
 * requests, summed along the direction and as the largest across it, and Arrange divides the room
 * accordingly. PlaceInSlot then aligns a child that keeps its own size within the slot it was
 * given.
 */
#include "engine/ui/layout/line_layout.h"

#include <algorithm>

namespace Engine {

void LineLayout::Measure(Axis axis, LayoutSize& size) {
    size = Total(axis);
    size.min += padding.Sum()[axis];
    size.preferred += padding.Sum()[axis];
}

void LineLayout::Arrange(Axis axis) {
    const float room = RectTransform().Size()[axis] - padding.Sum()[axis];
    if (axis != direction) {
        for (Engine::RectTransform* child : LayoutChildren()) {
            const LayoutSize request = Request(*child, axis);
            // In a room of 200, a child that prefers 300 gets 200 and a flexible one fills the
            // room, but none gets less than its minimum.
            const float length = std::max(request.min, request.flexible > 0 ? room : std::min(room, request.preferred));
            PlaceInSlot(*child, axis, StartOffset(axis, length), length);
        }
        return;
    }

    // Everyone gets the minimum, then alike towards what they prefer; only what is left after that is flexible.
    const LayoutSize total = Total(axis);
    // Two children with minimum 50 and preference 150 in a room of 200 give (200 - 100) / (300 -
    // 100) = 0.5, so each gets 100. Equal totals would divide by zero.
    const float granted = total.preferred > total.min ? Clamp01((room - total.min) / (total.preferred - total.min)) : 0;
    const float spare = total.flexible > 0 ? std::max(0.0F, room - total.preferred) : 0;
    float start = StartOffset(axis, Lerp(total.min, total.preferred, granted) + spare);
    // Total must not be called inside this loop, as it refills the list being walked.
    for (Engine::RectTransform* child : LayoutChildren()) {
        const LayoutSize request = Request(*child, axis);
        // A spare of 90 over flexible shares of 1 and 2 adds 30 and 60.
        const float extra = spare > 0 ? spare * request.flexible / total.flexible : 0;
        const float length = Lerp(request.min, request.preferred, granted) + extra;
        PlaceInSlot(*child, axis, start, length);
        start += length + spacing;
    }
}

LayoutSize LineLayout::Request(const Engine::RectTransform& child, Axis axis) const {
    const float own = child.Size()[axis];
    // An uncontrolled child asks for its present length as both values, so it is never squeezed.
    LayoutSize request = Controls(axis) ? Layout::Measure(child.Owner(), axis) : LayoutSize{own, own};
    if (axis == kHorizontal ? expandChildWidth : expandChildHeight) request.flexible = std::max(request.flexible, 1.0F);
    return request;
}

LayoutSize LineLayout::Total(Axis axis) {
    LayoutSize total;
    float gap = 0;
    for (const Engine::RectTransform* child : LayoutChildren()) {
        const LayoutSize request = Request(*child, axis);
        if (axis == direction) {
            total = {total.min + gap + request.min, total.preferred + gap + request.preferred,
                     total.flexible + request.flexible};
            // Set after the first child, so spacing falls only between children.
            gap = spacing;
        } else {
            total = {std::max(total.min, request.min), std::max(total.preferred, request.preferred),
                     std::max(total.flexible, request.flexible)};
        }
    }
    return total;
}

void LineLayout::PlaceInSlot(Engine::RectTransform& child, Axis axis, float start, float length) const {
    const float own = Controls(axis) ? length : child.Size()[axis];
    Place(child, axis, start + (length - own) * AlignFractions(childAlignment)[axis], own);
}

}  // namespace Engine
