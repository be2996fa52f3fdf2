#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/shell/theme/at.h"
#include "game/shell/theme/theme.h"

/// What layouts are made of. Each function adds one child to `parent`. Panels and cards catch touches; pictures and
/// texts let them through. An icon is named as under "ui/": "medal", "plus".
namespace Mosaiq::Ui {

Engine::Sprite IconSprite(const std::string& icon);

/// An empty rectangle.
Engine::SceneObject& Group(Engine::SceneObject& parent, std::string name, At at);
/// Plain colour with square corners. Clear, it only catches touches.
Engine::Image& Sheet(Engine::SceneObject& parent, std::string name, At at, Engine::Color color);
Engine::Image& Panel(Engine::SceneObject& parent, std::string name, At at, Engine::Color color,
                     float radius = Theme::kRadius);
/// A panel with half-round ends; `at` gives its height.
Engine::Image& Pill(Engine::SceneObject& parent, std::string name, At at, Engine::Color color);

struct CardLook {
    Engine::Color face = Theme::kCard;
    Engine::Color rim = Theme::kCardEdge;
    float radius = Theme::kRadius;

    /// A coloured face over a darker rim.
    static CardLook Of(Engine::Color face, float radius = Theme::kRadius);
};

/// A panel raised over a rim that shows beneath it. Its first two children are "Rim" and "Face".
Engine::SceneObject& Card(Engine::SceneObject& parent, std::string name, At at, CardLook look = {});

/// Shows whatever sprite it is given, whole and undistorted.
Engine::Image& Picture(Engine::SceneObject& parent, std::string name, At at);
Engine::Image& Icon(Engine::SceneObject& parent, const std::string& icon, At at, Engine::Color tint = Engine::kWhite);
/// Fills its rectangle with whatever sprite it is given, cropped and with round corners.
Engine::Image& Thumbnail(Engine::SceneObject& parent, std::string name, At at, float radius = 24);

/// Centred and wrapping. It shrinks to fit, down to the smallest size of the theme.
Engine::Label& Text(Engine::SceneObject& parent, std::string name, std::string text, At at,
                    float size = Theme::kBodyText, Engine::Color ink = Theme::kInk);
/// A short text on a pill, such as a count. The pill is the label's parent.
Engine::Label& Badge(Engine::SceneObject& parent, std::string name, std::string text, At at,
                     Engine::Color color = Theme::kAction, Engine::Color ink = Engine::kWhite);
/// A rounded track, and the image inside it whose `fillAmount` is the bar.
Engine::Image& Bar(Engine::SceneObject& parent, std::string name, At at, Engine::Color color = Theme::kProgress);
/// Rays of light that turn slowly, to stand behind a reward.
Engine::Image& Rays(Engine::SceneObject& parent, At at, Engine::Color color = Theme::kProgress);

}  // namespace Mosaiq::Ui
