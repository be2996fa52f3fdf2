#pragma once

#include <string>

#include "game/shell/theme/widgets.h"

/// What several home screens are made of, beyond the theme.
namespace Mosaiq::Ui {

/// Over a picture that is still locked.
constexpr Engine::Color kLockedShade = Theme::kInk.WithAlpha(0.36F);

/// The room that `Heading` takes from the top of a panel.
constexpr float kHeadingHeight = 150;
/// A panel's title, over a line that says what the panel is for.
void Heading(Engine::SceneObject& panel, std::string title, std::string hint);

/// A count on a white pill, to stand on a picture. The pill is the label's parent; the icon is optional.
Engine::Label& Counter(Engine::SceneObject& parent, std::string name, At at, const std::string& icon = {});
/// A tick on a disc.
Engine::SceneObject& DoneMark(Engine::SceneObject& parent, At at);

}  // namespace Mosaiq::Ui
