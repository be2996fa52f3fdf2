#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/ui/alignment.h"

namespace Engine {

struct TextStyle {
    float fontSize = 36;
    Align alignment = Align::Centre;
    /// Breaks lines at the rectangle's width: between words, or inside one that is too long.
    bool wrap = true;
    /// When above 0, a text that does not fit shrinks, down to this size.
    float minFontSize = 0;
    /// Multiplies the distance between lines.
    float lineSpacing = 1;
    /// Reads <br>, <color=#rrggbb> or <color=green> up to </color>, and <pos=40%> or <pos=120>, which moves the pen
    /// along the line. Anything else in angle brackets is text.
    bool richText = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box. Positions are from the box's top left corner, y up.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// On the baseline.
        Vec2 pen;
        std::optional<Color> color;
    };

    /// Without the spaces.
    std::vector<Letter> letters;
    /// After shrinking.
    float fontSize = 0;
    /// What the lines take up, which may be more than the box.
    Rect bounds;
    /// Where the next character would go, half-way up its line.
    Vec2 end;

    static TextLayout Make(std::string_view text, const TextStyle& style, Vec2 box);
};

}  // namespace Engine
