/*
 * Recognises one markup tag at the very start of a text, and returns nothing for whatever it can't
 * parse, so that callers can treat the bracket as a plain character.
 */
#include "engine/ui/text/rich_text.h"

#include <cmath>
#include <string>

#include "engine/core/strings.h"
#include "engine/core/utf8.h"

namespace Engine {
namespace {

constexpr std::size_t kLongestTag = 32;

}  // namespace

std::optional<TextTag> TextTag::Read(std::u32string_view text) {
    if (!text.starts_with(U'<')) return std::nullopt;
    // Only the first 32 characters are searched, so a stray bracket in a long text costs little.
    const std::size_t close = text.substr(0, kLongestTag).find(U'>');
    if (close == std::u32string_view::npos) return std::nullopt;
    const std::size_t length = close + 1;
    const std::string inside = Utf8::Encode(text.substr(1, close - 1));
    if (inside == "br") return TextTag{Kind::LineBreak, length};
    if (inside == "/color") return TextTag{Kind::EndColor, length};

    // Without an equals sign, npos + 1 wraps to 0 and the value is the whole inside, which no
    // branch below accepts.
    const std::string_view value = std::string_view(inside).substr(inside.find('=') + 1);
    if (inside.starts_with("color=")) {
        if (const auto parsed = Engine::Color::Parse(value)) return TextTag{Kind::Color, length, *parsed};
    } else if (inside.starts_with("pos=")) {
        TextTag tag{.kind = Kind::Position, .length = length, .isPercentage = value.ends_with('%')};
        const auto position = Strings::Parse<float>(value.substr(0, value.size() - (tag.isPercentage ? 1 : 0)));
        // An infinite or NaN position would spoil the pen arithmetic of the layout.
        if (!position || !std::isfinite(*position)) return std::nullopt;
        tag.position = *position;
        return tag;
    }
    return std::nullopt;
}

}  // namespace Engine
