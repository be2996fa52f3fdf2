#pragma once

#include "game/shell/theme/theme.h"

/// The measures and the sorting orders that the layouts of a level share.
namespace Mosaiq::Theme {

constexpr float kFooterHeight = 220;
constexpr float kHeartsHeight = 100;
/// How far the tray stands out above the footer.
constexpr float kTrayRise = 56;

/// Drawn after all stickers, the numbers take two draw calls; between them, a large map takes dozens.
constexpr int kNumbersOrder = kBoardOrder + 1;
/// A hint, or the touch area of the sticker that is sought.
constexpr int kAboveStickersOrder = kNumbersOrder + 1;
constexpr auto kSubPictureOrder = static_cast<Order>(kHeaderOrder + 10);
constexpr int kHeldPieceOrder = kSubPictureOrder + 10;
/// Stars, lessons and the coffee break: over the whole level, and under its popups.
constexpr auto kOverlayOrder = static_cast<Order>(kHeldPieceOrder + 10);

}  // namespace Mosaiq::Theme
