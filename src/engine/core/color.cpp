/*
 * Converts colours between text, packed numbers and bytes. Parse tries the names first, then reads
 * hex digits, whose count decides the layout.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/math.h"

namespace Engine {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> kNamedColors[] = {
    {"black", 0x000000},  {"blue", 0x0000ff}, {"green", 0x008000}, {"grey", 0x808080},
    {"orange", 0xffa500}, {"red", 0xff0000},  {"white", 0xffffff}, {"yellow", 0xffff00},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, rgb] : kNamedColors) {
        if (text == name) return Rgb(rgb);
    }
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);

    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is no hex digit, so a leftover means failure. A
    // lone "#" or too many digits get past this and are turned away by the length below.
    if (std::from_chars(text.data(), end, value, 16).ptr != end) return std::nullopt;
    switch (text.size()) {
        // Each digit moves into a byte of its own, and 0x11 doubles it: "#f80" becomes 0x0f0800,
        // then 0xff8800.
        case 3: return Rgb((((value & 0xf00U) << 8) | ((value & 0xf0U) << 4) | (value & 0xfU)) * 0x11);
        case 6: return Rgb(value);
        case 8: return Rgb(value >> 8, static_cast<float>(value & 0xffU) / 255);
        default: return std::nullopt;
    }
}

std::array<std::uint8_t, 4> Color::Bytes() const {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); };
    return {byte(r), byte(g), byte(b), byte(a)};
}

std::string Color::Hex() const {
    const auto bytes = Bytes();
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace Engine
