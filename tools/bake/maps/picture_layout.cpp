/*
 * Turns the placements of a picture into slots with their images, place, depth and number. LayOut
 * first builds all slots in the order of the placements, then visits them from front to back with
 * one shared grid of taken cells. So a number keeps clear of the stickers in front of its own and
 * of the numbers already set, while a sticker behind may still be covered. The result stays in
 * placement order, and the depth is held only in `order`, which BackToFront reads.
 */
#include "bake/maps/picture_layout.h"

#include <glm/geometric.hpp>

#include "bake/core/source_error.h"
#include "bake/pictures/effects.h"

namespace Bake {
namespace {

constexpr float kOutlineUnits = 2.6f;
constexpr float kSmallestNumber = 52;
constexpr float kLargestNumber = 72;
constexpr float kNumberShare = 0.42f;
/// How much a number prefers the middle of its sticker to the roomiest spot.
constexpr float kCentrePull = 0.2f;

Slot Place(const Placement& placement, const Framing& framing, const StickerLibrary& stickers) {
    auto sticker = stickers.Get(placement.sticker, placement.flip, placement.turnDegrees);
    const auto ink = sticker.Size(placement.longSide * framing.scale);
    const auto centre = (placement.foot - framing.view.corner) * framing.scale - glm::vec2(0, ink.y / 2);
    const Rect picture{{}, framing.Size()};
    if (!picture.Contains(centre - ink / 2.0f) || !picture.Contains(centre + ink / 2.0f)) {
        throw std::invalid_argument("the slot is off the picture");
    }

    const float outlinePixels = kOutlineUnits * framing.pixelsPerUnit;
    auto colour = sticker.Render(std::max(ink.x, ink.y) * framing.pixelsPerUnit, std::ceil(outlinePixels) + 2);
    const auto size = colour.Size() / framing.pixelsPerUnit;
    // The square root of the area sets the number's size, within limits: 200 by 100 units give
    // 0.42 * 141.4, rounded to 59, while 100 by 100 give 42, raised to 52.
    return {.placement = placement,
            .sticker = std::move(sticker),
            .colour = colour,
            .empty = EmptySlot(colour, outlinePixels),
            .place = {centre - size / 2.0f, size},
            .numberDiameter =
                std::round(std::clamp(kNumberShare * std::sqrt(ink.x * ink.y), kSmallestNumber, kLargestNumber))};
}

bool Covers(const Slot& slot, glm::vec2 point) {
    const auto pixel = (point - slot.place.corner) / slot.place.size * slot.empty.Size();
    return slot.place.Contains(point) && Alpha(slot.empty.Nearest(pixel.x, pixel.y)) > 0.5f;
}

/// Puts the number deep inside the sticker, clear of all that is `taken`, then marks the slot as taken. The grid has
/// a cell for each canvas unit.
void PlaceNumber(Slot& slot, Grid<char>& taken) {
    const float radius = slot.numberDiameter / 2;
    // The grid reaches a radius past the slot on each side, so cells outside the sticker surround
    // it and the depth falls towards its edge.
    const glm::ivec2 corner(slot.place.corner - radius), size(slot.place.size + 2 * radius);
    Grid<char> outside(size.x, size.y), blocked(size.x, size.y);
    outside.ForEach([&](int x, int y) {
        const auto point = corner + glm::ivec2(x, y);
        outside.At(x, y) = !Covers(slot, point);
        blocked.At(x, y) = !taken.Contains(point.x, point.y) || taken.At(point.x, point.y);
    });

    const auto depth = DistanceTo(outside), room = DistanceTo(blocked);
    float best = -INFINITY;
    outside.ForEach([&](int x, int y) {
        // The centre must lie on the sticker, but the circle may overhang it as long as it meets
        // nothing blocked.
        if (outside.At(x, y) || room.At(x, y) < radius) return;
        // Depth counts only up to 1.3 radii. With radius 30, a spot 50 deep and 20 from the centre
        // scores 39 - 4 = 35 and beats the centre itself if that is only 30 deep.
        const glm::vec2 point = corner + glm::ivec2(x, y);
        const float score =
            std::min(depth.At(x, y), 1.3f * radius) - kCentrePull * glm::distance(point, slot.place.Centre());
        if (score > best) std::tie(best, slot.numberCentre) = std::pair(score, point);
    });
    if (std::isinf(best)) throw std::invalid_argument("its number is covered by a neighbour");

    // Marked only after the search, or the slot would block its own number.
    outside.ForEach([&](int x, int y) {
        const auto point = corner + glm::ivec2(x, y);
        const bool isSlot = !outside.At(x, y) || glm::distance(glm::vec2(point), slot.numberCentre) < radius;
        if (isSlot && taken.Contains(point.x, point.y)) taken.At(point.x, point.y) = true;
    });
}

}  // namespace

std::vector<Slot> LayOut(const PictureSource& picture, const Framing& framing, const StickerLibrary& stickers,
                         const Path& file) {
    std::vector<Slot> slots;
    for (const auto& placement : picture.placements) {
        slots.push_back(Blaming(file, placement.sticker, [&] { return Place(placement, framing, stickers); }));
    }

    // What stands lower on the picture is nearer.
    std::vector<Slot*> byDepth;
    // Pointers are taken only once all slots are in, since a growing vector would move them.
    for (auto& slot : slots) byDepth.push_back(&slot);
    std::ranges::stable_sort(byDepth, {}, [](const Slot* slot) { return slot->placement.foot.y; });

    Grid<char> taken(framing.Size().x, framing.Size().y);
    for (int order = std::ssize(byDepth) - 1; order >= 0; --order) {
        auto& slot = *byDepth[order];
        slot.order = order;
        Blaming(file, slot.placement.sticker, [&] { PlaceNumber(slot, taken); });
    }
    return slots;
}

// Needs the orders to run from 0 without gaps or repeats, as LayOut sets them. The pointers hold
// only while `slots` is neither resized nor destroyed.
std::vector<const Slot*> BackToFront(const std::vector<Slot>& slots) {
    std::vector<const Slot*> sorted(slots.size());
    for (const auto& slot : slots) sorted[slot.order] = &slot;
    return sorted;
}

}  // namespace Bake
