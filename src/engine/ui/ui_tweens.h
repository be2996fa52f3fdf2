#pragma once

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Engine {

// Each of these belongs to the component that it changes.

Tween FadeTo(Graphic& target, float alpha, float seconds);
Tween FadeTo(CanvasGroup& target, float alpha, float seconds);
Tween ColorTo(Graphic& target, Color color, float seconds);
Tween FillTo(Image& target, float fillAmount, float seconds);

/// What stands in for the characters that are not typed yet. With `None`, the old text does.
enum class ScrambleMode { None, All, Uppercase, Lowercase, Numerals, Custom };

struct Typing {
    /// Tags take no time and are never shown in part.
    bool richText = true;
    ScrambleMode scramble = ScrambleMode::None;
    /// For `ScrambleMode::Custom`.
    std::string scrambleChars;
};

/// Types `text` over what the label shows.
Tween TypeTo(Label& target, std::string text, float seconds, Typing typing = {});

}  // namespace Engine
