#pragma once

#include <vector>

#include "game/gameplay/board/sticker_piece.h"
#include "game/gameplay/maps/map_file.h"

namespace Mosaiq {

/// Adds the slots to a picture, back to front, and returns them in the order of the file.
std::vector<Engine::Ref<Gameplay::Scripts::StickerPiece>> BuildSlots(Engine::SceneObject& picture,
                                                                     const std::vector<MapFile::Slot>& slots,
                                                                     const std::vector<Engine::Template>& subPictures);

}  // namespace Mosaiq
