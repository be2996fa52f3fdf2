/*
 * Turns the built-in types into JSON text and back. The templates are defined here and
 * instantiated at the end for a fixed list of types, so another built-in type needs a line in both
 * lists.
 */
#include "sdk/storage/json_text.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.h"
#include "engine/core/date_time.h"
#include "engine/core/strings.h"
#include "sdk/core/exceptions.h"
#include "sdk/core/v_time.h"

namespace Vantor::JsonText {
namespace {

/// ISO 8601, without the zeros that end the fraction of a second.
std::string ShortIsoText(Engine::DateTime date) {
    std::string text = date.ToString();
    const auto point = text.find('.');
    if (point == std::string::npos) return text;
    // With "05.1200Z", `end` is at the Z and `last` at the 2, which leaves "05.12Z". With
    // "05.000Z" the search stops at the point itself, so that goes too: "05Z". The minimum covers
    // a text that ends with its digits.
    const auto end = std::min(text.find_first_not_of("0123456789", point + 1), text.size());
    const auto last = text.find_last_not_of('0', end - 1);
    const auto from = last == point ? point : last + 1;
    return text.erase(from, end - from);
}

StringMap ReadStringMap(std::string_view text) {
    StringMap members;
    const auto document = Engine::ReadJson<nlohmann::json>(text);
    // Throws when the root is not an object. A null member is left out, and any other value that
    // is not a string throws.
    for (const auto& [name, value] : document.get_ref<const nlohmann::json::object_t&>()) {
        if (!value.is_null()) members[name] = value.get<std::string>();
    }
    return members;
}

}  // namespace

std::string Dump(const Engine::Json& json) {
    // The library's default handler would throw on invalid UTF-8.
    return json.dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

Engine::Json NullOr(const std::optional<std::string>& text) {
    // An empty string stays a string; only a missing one becomes null.
    return text ? Engine::Json(*text) : Engine::Json();
}

template <class T>
std::string Internal::WriteBuiltIn(const T& value) {
    if constexpr (std::is_same_v<T, Engine::DateTime>) {
        return Dump(ShortIsoText(value));
    } else {
        return Dump(value);
    }
}

template <class T>
T Internal::ReadBuiltIn(std::string_view text) {
    if constexpr (std::is_same_v<T, Engine::DateTime>) {
        return VTime::StringToDate(ReadBuiltIn<std::string>(text));
    } else if constexpr (std::is_same_v<T, StringMap>) {
        return ReadStringMap(text);
    } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
        // The library's own conversion would cut 2.5 down to 2 and narrow a number too large for T
        // without an error. `bool` is an integral type too, so the condition above has to exclude
        // it.
        if (const auto number = Engine::Strings::Parse<T>(text)) return *number;
        throw VSdkException("Not a whole number that fits: " + std::string(text));
    } else {
        return Engine::ReadJson(text).get<T>();
    }
}

namespace Internal {

template std::string WriteBuiltIn(const bool&);
template std::string WriteBuiltIn(const int&);
template std::string WriteBuiltIn(const std::int64_t&);
template std::string WriteBuiltIn(const double&);
template std::string WriteBuiltIn(const std::string&);
template std::string WriteBuiltIn(const Engine::DateTime&);
template std::string WriteBuiltIn(const StringMap&);

template bool ReadBuiltIn(std::string_view);
template int ReadBuiltIn(std::string_view);
template std::int64_t ReadBuiltIn(std::string_view);
template double ReadBuiltIn(std::string_view);
template std::string ReadBuiltIn(std::string_view);
template Engine::DateTime ReadBuiltIn(std::string_view);
template StringMap ReadBuiltIn(std::string_view);

}  // namespace Internal
}  // namespace Vantor::JsonText
