/*
 * Draws a small sketch of each slot, compares it with those of the slots before it and throws at
 * the first pair that is too similar. Sketches share one size, and a repeated sticker name is
 * refused without comparing.
 */
#include "bake/maps/look_alikes.h"

#include "bake/core/source_error.h"
#include "bake/pictures/effects.h"

namespace Bake {
namespace {

constexpr int kSketchPixels = 48;
/// The shares of their area in which two slots must differ, in outline or else in their inner lines.
constexpr float kOutlineDifference = 0.07f;
constexpr float kLineDifference = 0.03f;

Image Sketch(const Sticker& sticker) {
    const auto slot = EmptySlot(sticker.Render(2 * kSketchPixels - 4, 2), 1);
    Image sketch(kSketchPixels, kSketchPixels);
    // Halves the slot and centres it: one of 92 by 60 pixels gets the corner (1, 9) and the size
    // 46 by 30.
    Paint(DrawOn(sketch), slot, {(sketch.Size() - slot.Size() / 2.0f) / 2.0f, slot.Size() / 2.0f});
    return sketch;
}

bool LookAlike(const Image& first, const Image& second, bool byOutlineAlone) {
    float area = 0, outline = 0, lines = 0;
    first.ForEach([&](int x, int y) {
        const auto a = Unpack(first.At(x, y)), b = Unpack(second.At(x, y));
        area += std::max(a.a, b.a);
        outline += std::abs(a.a - b.a);
        lines += std::abs(a.g - b.g);
    });
    // With an area of 1000, slots are alike when outlines differ by less than 70 and lines by less
    // than 30. Two blank sketches have no area and don't count as alike.
    return outline < kOutlineDifference * area && (byOutlineAlone || lines < kLineDifference * area);
}

}  // namespace

void RejectLookAlikes(const MapSource& map, const std::vector<const Slot*>& slots) {
    std::vector<Image> sketches;
    for (const auto* slot : slots) {
        const auto sketch = Sketch(slot->sticker);
        for (std::size_t earlier = 0; earlier < sketches.size(); ++earlier) {
            const auto& name = slots[earlier]->placement.sticker;
            if (name == slot->placement.sticker || LookAlike(sketches[earlier], sketch, map.isChallenge)) {
                throw SourceError(map.file, slot->placement.sticker, "looks like the slot of '" + name + "'");
            }
        }
        sketches.push_back(sketch);
    }
}

}  // namespace Bake
