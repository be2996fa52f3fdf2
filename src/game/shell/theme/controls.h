#pragma once

#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/scroll/scroll_view.h"
#include "game/shell/theme/widgets.h"

namespace Mosaiq::Ui {

/// From 0 to 1.
Engine::Slider& Slider(Engine::SceneObject& parent, std::string name, At at);
/// A box with its text to the right; all of it takes the tap.
Engine::Toggle& CheckBox(Engine::SceneObject& parent, const std::string& text, At at);
/// Scrolls up and down and cuts off what lies outside. Its `content` hangs from the top at the view's width; give it a
/// height, or a layout with a size fitter, or put a recycling grid on the view's object.
Engine::ScrollView& VerticalScroll(Engine::SceneObject& parent, std::string name, At at);

}  // namespace Mosaiq::Ui
