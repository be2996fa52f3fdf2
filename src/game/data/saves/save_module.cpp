#include "game/data/saves/save_module.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/prefs/prefs_extension.h"
#include "engine/core/bounded_json.h"

namespace Mosaiq {

namespace PrefsExtension = Zeltor::Base::PrefsExtension;

void SaveModule::LoadData() {
    const std::string text = PrefsExtension::GetString(key);
    if (text.empty()) return OnNoDocument();
    Damage damage;
    try {
        std::string problem;
        const std::optional<Engine::Json> document = Engine::TryReadJson(text, problem);
        if (!document) throw BadDocument(problem);
        Read(JsonReader(*document, damage));
    } catch (const BadDocument& problem) {
        damage = {problem.what()};
        CreateData();
    }
    if (!damage.empty()) KeepDamagedDocument(fmt::format("{}", fmt::join(damage, "; ")));
}

void SaveModule::SaveData() {
    Engine::Json document;
    Write(JsonWriter(document));
    PrefsExtension::SetString(key, document.dump());
}

void SaveModule::KeepDamagedDocument(const std::string& problems) const {
    const std::string asideKey = key + ".damaged";
    Engine::Log::Error("[Save] {} is damaged: {}. Its text is kept under {}", key, problems, asideKey);
    PrefsExtension::SetString(asideKey, PrefsExtension::GetString(key));
}

}  // namespace Mosaiq
