#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace Launcher {

/// Nothing unless the whole text is a number from `min` to `max`.
template <class T>
std::optional<T> ParseNumber(std::string_view text, T min, T max) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= min && value <= max)) return std::nullopt;
    return value;
}

}  // namespace Launcher
