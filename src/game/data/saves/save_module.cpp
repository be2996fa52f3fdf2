#include "game/data/saves/save_module.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/prefs/prefs_extension.h"

namespace Mosaiq {

namespace PrefsExtension = Zeltor::Base::PrefsExtension;

void SaveModule::LoadData() {
    const std::string text = PrefsExtension::GetString(key);
    if (text.empty()) return OnNoDocument();
    Damage damage;
    try {
        const Engine::Json document = Engine::Json::parse(text, nullptr, false);
        if (document.is_discarded()) throw BadDocument("it is no JSON");
        Read(JsonReader(document, damage));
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
