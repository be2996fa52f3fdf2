/*
 * Converts between UTF-8 bytes and code points. Decoding takes one character at a time off the
 * front, and each take removes at least one byte, so it ends on any input. `EncodedLength` serves
 * both ways: it sizes the output and exposes overlong input.
 */
#include "engine/core/utf8.h"

#include <algorithm>
#include <bit>

namespace Engine::Utf8 {
namespace {

constexpr char32_t kReplacement = 0xfffd;

int EncodedLength(char32_t character) {
    return 1 + (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
}

/// Removes the first character from the text.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 is 11000011, so 2. None means ASCII, and a single
    // one is a continuation byte out of place.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || std::ssize(text) < length - 1) return kReplacement;

    char32_t character = lead & (0x7fU >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xc0) != 0x80) return kReplacement;
        character = (character << 6) | (byte & 0x3f);
    }
    const bool surrogate = character >= 0xd800 && character < 0xe000;
    // Overlong forms fail here: C0 80 yields 0, which needs 1 byte, not 2. Only the lead is gone
    // by then, so the bytes after it are read afresh.
    if (surrogate || character > 0x10ffff || EncodedLength(character) != length) return kReplacement;
    text.remove_prefix(length - 1);
    return character;
}

}  // namespace

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t character : text) {
        const int length = EncodedLength(character);
        // The cast below keeps the low byte: for length 2, 0xff00 >> 2 is 0x3fc0, which leaves
        // 0xc0.
        const unsigned lead = length == 1 ? 0 : 0xff00U >> length;
        int shift = 6 * (length - 1);
        bytes += static_cast<char>(lead | (character >> shift));
        while ((shift -= 6) >= 0) bytes += static_cast<char>(0x80 | ((character >> shift) & 0x3f));
    }
    return bytes;
}

}  // namespace Engine::Utf8
