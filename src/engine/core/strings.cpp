/*
 * Trims, splits, measures and shortens UTF-8 text. `Trim` and `Split` return views into the
 * caller's text, which must outlive them, while `Length` and `Cut` count decoded characters rather
 * than bytes.
 */
#include "engine/core/strings.h"

#include "engine/core/utf8.h"

namespace Engine::Strings {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string Lower(std::string text) {
    for (char& letter : text) {
        // Changes ASCII letters only, so the bytes of longer UTF-8 sequences stay intact.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return text;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto end = text.find_first_of(separators);
        // Empty parts are kept: "a,,b" split at "," gives "a", "" and "b", and an empty text gives
        // one empty part.
        parts.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return parts;
        text.remove_prefix(end + 1);
    }
}

std::size_t Length(std::string_view text) {
    return Utf8::Decode(text).size();
}

std::string Cut(std::string_view text, std::size_t maxLength) {
    // Text never has more characters than bytes, so this short cut spares the decoding.
    if (text.size() <= maxLength) return std::string(text);
    return Utf8::Encode(Utf8::Decode(text).substr(0, maxLength));
}

std::string FlagText(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace Engine::Strings
