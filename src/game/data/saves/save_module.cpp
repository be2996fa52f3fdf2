/*
 * Loads and saves one module's progress as JSON text under its preference key. A load parses the
 * stored text and hands it to `Read` through a reader that collects the parts it can't use; a save
 * goes the other way through `Write`. When something is damaged, the stored text is copied under
 * another key, because the next save writes over the module's own.
 */
#include "game/data/saves/save_module.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/prefs/prefs_extension.h"
#include "engine/core/bounded_json.h"
#include "engine/core/strings.h"

namespace Mosaiq {
namespace {

namespace PrefsExtension = Zeltor::Base::PrefsExtension;
namespace Prefs = Engine::Prefs;

/// Why a stored value can't be a document, when it is none of the texts that the game writes.
const char* NoDocumentText(const Engine::PreferenceStore::Value& stored) {
    struct Problem {
        const char* operator()(std::monostate) const { return "it is NULL"; }
        const char* operator()(std::int64_t) const { return "it is an integer"; }
        const char* operator()(float) const { return "it is a real number"; }
        const char* operator()(const std::string& text) const { return text.empty() ? "it is empty" : nullptr; }
    };
    return std::visit(Problem{}, stored);
}

}  // namespace

void SaveModule::LoadData() {
    const auto stored = Prefs::Find(key);
    if (!stored) return OnNoDocument();
    const std::string text = Prefs::ToText(*stored);
    if (const char* problem = NoDocumentText(*stored)) {
        // `OnNoDocument` is not called here: a value was stored, so this is damage and not a first
        // start.
        KeepDamagedDocument(problem, text);
        return CreateData();
    }
    Damage damage;
    try {
        std::string problem;
        const std::optional<Engine::Json> document = Engine::TryReadJson(text, problem);
        if (!document) throw BadDocument(problem);
        Read(JsonReader(*document, damage));
    } catch (const BadDocument& problem) {
        // Replaces what the reader had noted so far. `Read` may have stopped halfway, so the whole
        // module starts from its defaults and the single reason is enough.
        damage = {problem.what()};
        CreateData();
    }
    if (!damage.empty()) KeepDamagedDocument(fmt::format("{}", fmt::join(damage, "; ")), text);
}

bool SaveModule::HasStoredData() const {
    return Prefs::Find(key).has_value();
}

void SaveModule::SaveData() {
    Engine::Json document;
    Write(JsonWriter(document));
    // `dump` finishes before the store is touched, so if it or `Write` throws, the last saved text
    // stays.
    PrefsExtension::SetString(key, document.dump());
}

void SaveModule::KeepDamagedDocument(const std::string& problems, const std::string& original) const {
    // A copy that holds the same text already is taken again, which changes nothing.
    const std::string asideKey = Engine::Strings::DamagedCopyName(key, [&original](const std::string& copy) {
        const auto kept = Prefs::Find(copy);
        // True means that the key is taken. Values are compared with their type, so a number
        // stored there counts as different even if it prints the same.
        return kept && *kept != Engine::PreferenceStore::Value(original);
    });
    Engine::Log::Error("[Save] {} is damaged: {}. Its text is kept under {}", key, problems, asideKey);
    PrefsExtension::SetString(asideKey, original);
}

}  // namespace Mosaiq
