#pragma once

#include "game/shell/theme/theme.h"

/// The measures and the sorting orders that the layouts of a level share.
namespace Mosaiq::Theme {

constexpr float kFooterHeight = 220;
constexpr float kHeartsHeight = 100;
/// How far the tray stands out above the footer.
constexpr float kTrayRise = 56;

/// Above every sticker: a hint, or the touch area of the sticker that is sought.
constexpr int kAboveStickersOrder = kBoardOrder + 1;
constexpr auto kSubPictureOrder = static_cast<Order>(kHeaderOrder + 10);
constexpr int kHeldPieceOrder = kSubPictureOrder + 10;

}  // namespace Mosaiq::Theme
