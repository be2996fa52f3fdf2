#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/core/strings.h"

/// Values as JSON text, and back. Booleans, numbers, strings, dates and `StringMap` are built in; a record brings its
/// own `ToJson` and `FromJson`; an empty optional is null. Reading throws on a text that is not of the type.
namespace Vantor::JsonText {

using StringMap = std::map<std::string, std::string>;

/// On one line. Bytes that are not UTF-8 become U+FFFD.
std::string Dump(const Engine::Json& json);
Engine::Json NullOr(const std::optional<std::string>& text);

namespace Internal {

template <class T>
std::string WriteBuiltIn(const T& value);
template <class T>
T ReadBuiltIn(std::string_view text);

template <class T>
constexpr bool kIsOptional = false;
template <class T>
constexpr bool kIsOptional<std::optional<T>> = true;

}  // namespace Internal

template <class T>
std::string Write(const T& value) {
    if constexpr (Internal::kIsOptional<T>) {
        return value ? Write(*value) : "null";
    } else if constexpr (requires { value.ToJson(); }) {
        return value.ToJson();
    } else {
        return Internal::WriteBuiltIn(value);
    }
}

template <class T>
T Read(std::string_view text) {
    if constexpr (Internal::kIsOptional<T>) {
        return Engine::Strings::Trim(text) == "null" ? T() : T(Read<typename T::value_type>(text));
    } else if constexpr (requires { T::FromJson(text); }) {
        return T::FromJson(text);
    } else {
        return Internal::ReadBuiltIn<T>(text);
    }
}

}  // namespace Vantor::JsonText
