#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "engine/core/color.h"

namespace Engine {

struct TextTag {
    enum class Kind { LineBreak, Color, EndColor, Position };

    Kind kind;
    /// In characters, brackets included.
    std::size_t length;
    Engine::Color color;
    /// Along the line: canvas units, or a percentage of its width.
    float position = 0;
    bool isPercentage = false;

    /// The tag that `text` starts with, when it is a valid one.
    static std::optional<TextTag> Read(std::u32string_view text);
};

}  // namespace Engine
