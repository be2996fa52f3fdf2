#pragma once

#include "engine/core/math.h"

namespace Engine {

enum class Orientation { AutoRotation, Portrait, Landscape };

/// The part of the window that the game fills: all of it, or the middle of one that is wider than a tablet.
/// Positions are pixels from its bottom left corner.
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
/// Window positions are pixels from the top left.
Vec2 FromWindow(Vec2 windowPoint);
Vec2 ToWindow(Vec2 screenPoint);

}  // namespace Screen

namespace Internal {
void ResizeScreen(Vec2i windowSize, Edges unsafeEdges);
}

}  // namespace Engine
