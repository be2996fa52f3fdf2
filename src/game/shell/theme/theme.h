#pragma once

#include "services/dialog/palette.h"

/// The colours and measures that every screen shares. Lengths are units of the 1080 x 1920 reference.
namespace Mosaiq::Theme {

using namespace Services::Palette;

constexpr Engine::Color kCard = Engine::kWhite;
constexpr auto kDisabled = Engine::Color::Rgb(0xddd0bb);

constexpr float kTitleText = 64;
constexpr float kButtonText = 52;
constexpr float kBodyText = 44;
/// No text is smaller.
constexpr float kSmallText = 34;

/// The side of a square button, and the height of any other.
constexpr float kTouchSize = 132;
/// Between the edge of the screen and what stands on it.
constexpr float kMargin = 36;
/// The strip at the top that the header's buttons stand in.
constexpr float kHeaderHeight = 190;
constexpr float kRadius = 36;

/// Canvas sorting orders, from the back. What outside services show lies above them all.
enum Order {
    kBoardOrder = 0,
    kPanelOrder = 10,
    kHeaderOrder = 20,
    kPopupOrder = 100,
    kTutorialOrder = 200,
    kLoaderOrder = 300,
    kConsoleOrder = 400
};

}  // namespace Mosaiq::Theme
