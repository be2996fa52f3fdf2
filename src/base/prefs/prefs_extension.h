#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/core/prefs.h"

/// Typed access to the preference store. For the types that are stored as text, an empty text counts as missing and
/// one that does not parse throws `std::invalid_argument`.
namespace Zeltor::Base::PrefsExtension {

using Engine::Prefs::GetFloat;
using Engine::Prefs::GetInt;
using Engine::Prefs::GetString;
using Engine::Prefs::SetFloat;
using Engine::Prefs::SetInt;
using Engine::Prefs::SetString;

/// Only a stored 1 is true.
bool GetBool(const std::string& key, bool defaultValue = false);
void SetBool(const std::string& key, bool value);

Engine::DateTime GetDateTime(const std::string& key, Engine::DateTime defaultValue = {});
void SetDateTime(const std::string& key, Engine::DateTime value);
Engine::TimeSpan GetTimeSpan(const std::string& key, Engine::TimeSpan defaultValue = {});
void SetTimeSpan(const std::string& key, Engine::TimeSpan value);

std::uint32_t GetUInt(const std::string& key, std::uint32_t defaultValue = 0);
void SetUInt(const std::string& key, std::uint32_t value);
std::uint64_t GetULong(const std::string& key, std::uint64_t defaultValue = 0);
void SetULong(const std::string& key, std::uint64_t value);
std::uint32_t ToUInt(std::string_view text);
std::uint64_t ToULong(std::string_view text);

// An enumeration is stored by member name. Beside it stands a function `MemberNames(T)`, which gives its pairs of
// value and name.

template <class T>
T GetEnum(const std::string& key, T defaultValue) {
    const std::string text = GetString(key);
    if (text.empty()) return defaultValue;
    for (const auto& [member, name] : MemberNames(T{})) {
        if (name == text) return member;
    }
    throw std::invalid_argument('"' + text + "\" is not a member of the enumeration");
}

template <class T>
void SetEnum(const std::string& key, T value) {
    for (const auto& [member, name] : MemberNames(T{})) {
        if (member == value) return SetString(key, std::string(name));
    }
    throw std::invalid_argument("The value for " + key + " has no name");
}

}  // namespace Zeltor::Base::PrefsExtension
