#pragma once

#include <optional>
#include <string_view>

#include "engine/core/strings.h"

namespace Launcher {

/// Nothing unless the whole text is a number from `min` to `max`.
template <class T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
    const std::optional<T> value = Engine::Strings::Parse<T>(text);
    return value && *value >= min && *value <= max ? value : std::nullopt;
}

}  // namespace Launcher
