#pragma once

#include "bake/pictures/sticker_library.h"

namespace Bake {

/// The place where a sticker belongs: white, with a dark outline and faint inner lines. The sticker's image needs a
/// free margin as wide as the outline.
Image EmptySlot(const Image& sticker, float outlinePixels);

/// The sticker as cut from its sheet, with a white border.
Image CutOut(const Sticker& sticker, float longSidePixels);

/// A background before it is coloured in: paper tones and pencil lines.
Image Pale(const Image& background);

/// For each cell, about how far away the nearest marked cell is.
Grid<float> DistanceTo(const Grid<char>& marked);

}  // namespace Bake
