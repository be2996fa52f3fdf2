#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/platform/bitmap.h"
#include "engine/scene/component.h"

namespace Engine {

/// Looks at the whole world, wherever its object stands. The screen is drawn with or without one.
class Camera final : public Component {
public:
    Color background = kBlack;
    /// Shows nothing on screen and is never the main camera; it is there for `Render`.
    bool offScreen = false;

    /// The on-screen camera that was enabled last; null without one.
    static Camera* Main();

    /// The screen's width over its height.
    float Aspect() const;
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;

    /// Lays out the canvases that name this camera for a picture of this size, and draws them. It works while the
    /// camera is disabled too; an on-screen camera draws the screen. Throws when the size is not positive.
    Bitmap Render(Vec2i size) const;
    /// The same, as the bytes of a PNG file.
    std::string RenderPng(Vec2i size) const;

private:
    void OnEnable() override;
};

}  // namespace Engine
