#pragma once

#include <charconv>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Strings {

std::string_view Trim(std::string_view text);
/// Changes ASCII letters only.
std::string Lower(std::string text);
/// At each of the separators. Empty parts count, so there is always one more part than there are separators.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);

/// In characters, not bytes.
std::size_t Length(std::string_view text);
/// The first `maxLength` characters, each of them whole.
std::string Cut(std::string_view text, std::size_t maxLength);

/// "True" or "False".
std::string FlagText(bool flag);

/// Where a damaged original of `name` is kept, so that a later damage costs no earlier one: "NAME.damaged", else
/// "NAME.damaged.2", "NAME.damaged.3" and so on, the first that `taken` turns down.
template <class Taken>
std::string DamagedCopyName(const std::string& name, Taken taken) {
    std::string copy = name + ".damaged";
    for (int number = 2; taken(copy); ++number) copy = name + ".damaged." + std::to_string(number);
    return copy;
}

/// Nothing unless the whole text, blanks around it aside, is a decimal number that fits. Alike in every locale.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number);
    if (result.ec != std::errc{} || result.ptr != end) return std::nullopt;
    return number;
}

}  // namespace Engine::Strings
