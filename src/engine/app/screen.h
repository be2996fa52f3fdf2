#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class Orientation { AutoRotation, Portrait, Landscape };

/// The part of the window that the game fills: all of it, or the middle of one that is wider than a tablet.
/// Positions are pixels from its bottom left corner.
///
/// The sides of a wider window belong to what covers the whole screen, such as the shade behind a popup: a touch there
/// reaches it as one at the screen's edge would, and it is drawn over them when it is one flat colour. Apart from that
/// they show the background, and take no touch.
namespace Screen {

/// The world is this many units high, whatever the size of the screen.
constexpr float kWorldHeight = 10;

Vec2i Size();
/// What no notch or system bar covers.
Rect SafeArea();
Orientation CurrentOrientation();

Vec2 ToWorld(Vec2 screenPoint);
Vec2 FromWorld(Vec2 worldPoint);

Vec2i WindowSize();
/// The whole window, in screen positions: it reaches past the screen at the sides of a wider window.
Rect WindowArea();
/// Window positions are pixels from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Screen

namespace Internal {
void ResizeScreen(Vec2i windowSize, Edges unsafeEdges);
}

}  // namespace Engine
