#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"

namespace Engine {

struct Locale {
    /// "en", "fr".
    std::string code;

    bool operator==(const Locale&) const = default;
};

/// The string tables of strings.json: `{"en": {"KEY": "text"}, "fr": {...}}`. Without that file there are no locales.
namespace Localization {

const std::vector<Locale>& AvailableLocales();
/// At first, the first available one.
const Locale& SelectedLocale();
void SelectLocale(const Locale& locale);
/// Raised when another locale is selected.
Signal<const Locale&>& LocaleChanged();

/// The entry of that locale, else of the first locale, else the key itself. "{0}" stands for the first argument.
std::string Text(const std::string& key, const Locale& locale, const std::vector<std::string>& arguments = {});

}  // namespace Localization
}  // namespace Engine
