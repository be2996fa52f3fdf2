#pragma once

#include <string_view>

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Zeltor::Base::Utilities::UIHelper {

constexpr std::string_view UIFastDefaultMaterial = "Materials/UIFastDefault";
constexpr std::string_view UIFastMaskMaterial = "Materials/UIFastMask";
constexpr std::string_view UIFastGreyMaterial = "Materials/UIFastGrey";
constexpr std::string_view UIFastGreyMaskMaterial = "Materials/UIFastGreyMask";

/// The largest size inside `size` that keeps the sprite's aspect.
void SetPerfectSize(Engine::Image& image, Engine::Vec2 size);
void SetAlpha(Engine::Graphic& graphic, float alpha);
void SetGray(Engine::Graphic& graphic, bool isOn, bool isMask = false);

/// Empty without a source.
Engine::Rect TransformBoundsTo(const Engine::RectTransform* source, const Engine::Transform& target);
/// As a fraction of the length that the viewport hides; 0 when it hides nothing. The axes are 0 for width, 1 for
/// height and 2 for depth, and any other throws.
float NormalizeScrollDistance(const Engine::ScrollView& scroll, int axis, float distance);
/// The scroll position that brings the target nearest to the viewport's centre.
float GetVerticalNormalizedPositionAt(const Engine::ScrollView& scroll, const Engine::RectTransform& target);
float GetHorizotalNormalizedPositionAt(const Engine::ScrollView& scroll, const Engine::RectTransform& target);

/// Null on a plain object.
Engine::RectTransform* RectOf(const Engine::Component& component);
// These set the offsets as they are, so a right or top margin is negative.
void SetLeft(Engine::RectTransform& rect, float value);
void SetRight(Engine::RectTransform& rect, float value);
void SetTop(Engine::RectTransform& rect, float value);
void SetBottom(Engine::RectTransform& rect, float value);

/// A hidden button keeps the interactable state that it had. Nothing without a button.
void SetStateButton(Engine::Button* button, bool interacable, bool show = true);

}  // namespace Zeltor::Base::Utilities::UIHelper
