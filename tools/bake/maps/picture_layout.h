#pragma once

#include <vector>

#include "bake/maps/map_source.h"
#include "bake/pictures/sticker_library.h"

namespace Bake {

/// A sticker in its place. Lengths are canvas units from the picture's top left.
struct Slot {
    Placement placement;
    Sticker sticker;
    Image colour;
    Image empty;
    Rect place;     ///< Of both images, with their margins.
    int order = 0;  ///< Higher is in front.
    glm::vec2 numberCentre;
    float numberDiameter = 0;
};

/// How a picture's SVG becomes a picture in the game.
struct Framing {
    Rect view;                ///< In the SVG's units.
    float scale = 1;          ///< Canvas units for each SVG unit.
    float pixelsPerUnit = 1;  ///< Of the stickers, for each canvas unit.

    glm::vec2 Size() const { return view.size * scale; }
};

/// Draws and places the picture's stickers and finds a free spot for each number. Faults are blamed on `file`.
std::vector<Slot> LayOut(const PictureSource& picture, const Framing& framing, const StickerLibrary& stickers,
                         const Path& file);

std::vector<const Slot*> BackToFront(const std::vector<Slot>& slots);

}  // namespace Bake
