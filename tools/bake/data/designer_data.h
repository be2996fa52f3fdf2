#pragma once

#include <vector>

#include "bake/maps/map_source.h"
#include "bake/pictures/sticker_library.h"

namespace Bake {

/// Completes and checks the designer data in `folder`, and writes it to "data/" and the items' icons to "items/".
void BakeDesignerData(const Path& folder, const std::vector<MapSource>& maps, const StickerLibrary& stickers,
                      const Path& output);

}  // namespace Bake
