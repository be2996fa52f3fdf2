#include "base/prefs/prefs_extension.h"

#include <optional>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace Zeltor::Base::PrefsExtension {
namespace {

using Engine::Strings::Parse;

template <class T>
T Require(std::optional<T> parsed, std::string_view text) {
    if (!parsed) throw std::invalid_argument(fmt::format("\"{}\" is not in the expected format", text));
    return *parsed;
}

template <class T>
T GetParsed(const std::string& key, T defaultValue, std::optional<T> (*parse)(std::string_view)) {
    const std::string text = GetString(key);
    return text.empty() ? defaultValue : Require(parse(text), text);
}

}  // namespace

bool GetBool(const std::string& key, bool defaultValue) {
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

Engine::DateTime GetDateTime(const std::string& key, Engine::DateTime defaultValue) {
    return GetParsed(key, defaultValue, Engine::DateTime::Parse);
}

void SetDateTime(const std::string& key, Engine::DateTime value) {
    SetString(key, value.ToString());
}

Engine::TimeSpan GetTimeSpan(const std::string& key, Engine::TimeSpan defaultValue) {
    return GetParsed(key, defaultValue, Engine::TimeSpan::Parse);
}

void SetTimeSpan(const std::string& key, Engine::TimeSpan value) {
    SetString(key, value.ToString());
}

std::uint32_t GetUInt(const std::string& key, std::uint32_t defaultValue) {
    return GetParsed(key, defaultValue, Parse<std::uint32_t>);
}

void SetUInt(const std::string& key, std::uint32_t value) {
    SetULong(key, value);
}

std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue) {
    return GetParsed(key, defaultValue, Parse<std::uint64_t>);
}

void SetULong(const std::string& key, std::uint64_t value) {
    SetString(key, std::to_string(value));
}

std::uint32_t ToUInt(std::string_view text) {
    return Require(Parse<std::uint32_t>(text), text);
}

std::uint64_t ToULong(std::string_view text) {
    return Require(Parse<std::uint64_t>(text), text);
}

}  // namespace Zeltor::Base::PrefsExtension
