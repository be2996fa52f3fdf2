#pragma once

#include "bake/pictures/sprite_folder.h"
#include "bake/pictures/sticker_library.h"

namespace Bake {

/// A sticker's image centred in a square sprite, so that icons can take each other's place.
Sprite Icon(const std::string& name, const Image& art);

/// Bakes every SVG in `folder` and every icon of its `sprites.json` into "ui/".
void BakeUiSprites(const Path& folder, const StickerLibrary& stickers, const Path& output);

}  // namespace Bake
