/*
 * Thin wrappers over the engine's localization: they look up texts for a given locale, pass on
 * listeners for a change of language, and select a locale by index or by code. Both ways of
 * selecting go through one bounds check.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/assets/localization.h"

/// The string tables, and the choice of language.
namespace Mosaiq::LocalizationHelper {

inline std::string Localize(const std::string& key, const std::vector<std::string>& arguments,
                            const Engine::Locale& locale) {
    return Engine::Localization::Text(key, locale, arguments);
}
inline std::string Localize(const std::string& key, const Engine::Locale& locale) {
    return Localize(key, {}, locale);
}

inline void AddOnLocaleChanged(Engine::Delegate<const Engine::Locale&> callback) {
    Engine::Localization::LocaleChanged().Add(std::move(callback));
}
// Takes the delegate that was given to AddOnLocaleChanged.
inline void RemoveOnLocaleChanged(const Engine::Delegate<const Engine::Locale&>& callback) {
    Engine::Localization::LocaleChanged().Remove(callback);
}

// A locale that is not available changes nothing.
inline void ChangeLocale(int index) {
    const auto& locales = Engine::Localization::AvailableLocales();
    if (index >= 0 && index < std::ssize(locales)) Engine::Localization::SelectLocale(locales[index]);
}
inline void ChangeLocale(const std::string& code) {
    const auto& locales = Engine::Localization::AvailableLocales();
    // An unknown code makes `find` return the end, whose index equals the number of locales: with
    // three locales that is 3, which the bounds check turns away.
    ChangeLocale(static_cast<int>(std::ranges::find(locales, code, &Engine::Locale::code) - locales.begin()));
}

}  // namespace Mosaiq::LocalizationHelper
