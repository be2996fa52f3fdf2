/*
 * Looks texts up in one shared set of tables, which the constructor of `StringTables` fills from a
 * single file. Each text lies under its locale code and key together, so a lookup tries the wanted
 * locale and then the fallback in the same map. Selecting a locale changes only the selection and
 * tells the listeners.
 */
#include "engine/assets/localization.h"

#include <map>

#include <fmt/args.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.h"
#include "engine/assets/json_files.h"
#include "engine/core/global.h"

namespace Engine::Localization {
namespace {

constexpr const char* kTablesPath = "strings";

struct StringTables {
    std::vector<Locale> locales;
    Locale fallback;
    Locale selected;
    /// By locale code and key.
    std::map<std::pair<std::string, std::string>, std::string> texts;
    Signal<const Locale&> changed;

    StringTables() {
        // Without the file there are no texts, and `Text` gives back its keys.
        if (!Assets::HasJson(kTablesPath)) return;
        const Json document = Assets::LoadJson(kTablesPath);
        BlameJsonFile(kTablesPath, [&] {
            for (const auto& [code, table] : document.items()) {
                locales.push_back({code});
                for (const auto& [key, text] : table.items()) texts[{code, key}] = text.get<std::string>();
            }
        });
        if (!locales.empty()) selected = fallback = locales.front();
    }
};

}  // namespace

const std::vector<Locale>& AvailableLocales() {
    return Global<StringTables>().locales;
}

const Locale& SelectedLocale() {
    return Global<StringTables>().selected;
}

void SelectLocale(const Locale& locale) {
    auto& tables = Global<StringTables>();
    if (tables.selected == locale) return;
    // Stored before the signal is raised, so a listener that asks for `SelectedLocale` gets the
    // new one.
    tables.selected = locale;
    tables.changed.RaiseGuarded(locale);
}

Signal<const Locale&>& LocaleChanged() {
    return Global<StringTables>().changed;
}

std::string Text(const std::string& key, const Locale& locale, const std::vector<std::string>& arguments) {
    const auto& tables = Global<StringTables>();
    auto found = tables.texts.find({locale.code, key});
    // With "en" first, a key that "fr" lacks gives the English text; one that both lack is
    // returned as it is.
    if (found == tables.texts.end()) found = tables.texts.find({tables.fallback.code, key});
    if (found == tables.texts.end()) return key;
    // Unformatted, so braces in such a text stay as they are. With arguments, a literal brace must
    // be doubled, and a placeholder without its argument makes `vformat` throw.
    if (arguments.empty()) return found->second;

    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const std::string& argument : arguments) store.push_back(argument);
    return fmt::vformat(found->second, store);
}

}  // namespace Engine::Localization
