#pragma once

#include <string>
#include <vector>

#include "bake/maps/map_source.h"
#include "bake/pictures/sticker_library.h"

namespace Bake {

/// The folders that `BakeMap` fills.
std::vector<std::string> MapFolders(const MapSource& map);

/// The sprite paths of the finished and the uncoloured picture.
std::string ColourThumbnail(const MapSource& map);
std::string WhiteThumbnail(const MapSource& map);

void BakeMap(const MapSource& map, const Path& props, const StickerLibrary& stickers, const Path& output);

}  // namespace Bake
