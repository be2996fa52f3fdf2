/*
 * Converts between window pixels, screen pixels and world units. All of it reads one shared
 * geometry, which `ResizeScreen` writes. Window and screen are equally high, so they differ only
 * by the side margin and the direction of y.
 */
#include "engine/app/screen.h"

#include "engine/core/global.h"

namespace Engine {
namespace {

struct Geometry {
    Vec2i window{1, 1};
    Vec2i screen{1, 1};
    Edges unsafeEdges;
};

float SideMargin() {
    const auto& geometry = Global<Geometry>();
    // A window of 1001 by 800 has a screen 600 wide and a margin of 200; the odd pixel falls on
    // the right.
    const int wholePixels = (geometry.window.x - geometry.screen.x) / 2;
    return static_cast<float>(wholePixels);
}

float PixelsPerUnit() {
    return static_cast<float>(Screen::Size().y) / Screen::kWorldHeight;
}

}  // namespace

namespace Screen {

Vec2i Size() {
    return Global<Geometry>().screen;
}

Rect SafeArea() {
    return Global<Geometry>().unsafeEdges.Shrink({{}, Size()});
}

Orientation CurrentOrientation() {
    return WindowSize().x > WindowSize().y ? Orientation::Landscape : Orientation::Portrait;
}

Vec2 ToWorld(Vec2 screenPoint) {
    return (screenPoint - Vec2(Size()) * 0.5F) / PixelsPerUnit();
}

Vec2 FromWorld(Vec2 worldPoint) {
    return worldPoint * PixelsPerUnit() + Vec2(Size()) * 0.5F;
}

Vec2i WindowSize() {
    return Global<Geometry>().window;
}

Rect WindowArea() {
    return {{-SideMargin(), 0}, Vec2(WindowSize())};
}

Vec2 FromWindow(Vec2 windowPoint) {
    return {windowPoint.x - SideMargin(), static_cast<float>(Size().y) - windowPoint.y};
}

Vec2 ToWindow(Vec2 screenPoint) {
    return {screenPoint.x + SideMargin(), static_cast<float>(Size().y) - screenPoint.y};
}

}  // namespace Screen

void Internal::ResizeScreen(Vec2i windowSize, Edges unsafeEdges) {
    auto& geometry = Global<Geometry>();
    // At least one pixel each way, so `PixelsPerUnit` is never zero when `ToWorld` divides by it.
    geometry.window = glm::max(windowSize, 1);
    const int tabletWidth = std::max(geometry.window.y * 3 / 4, 1);
    geometry.screen = {std::min(geometry.window.x, tabletWidth), geometry.window.y};

    // Reads the new screen width, so it has to follow the line that sets it. A notch of 50 beside
    // a margin of 200 leaves 0.
    unsafeEdges.left = std::max(unsafeEdges.left - SideMargin(), 0.0F);
    unsafeEdges.right = std::max(unsafeEdges.right - SideMargin(), 0.0F);
    geometry.unsafeEdges = unsafeEdges;
}

}  // namespace Engine
