#include "modules/saveload/pipeline_local_save_data.h"

#include <limits>

#include "base/prefs/prefs_extension.h"
#include "engine/core/log.h"

namespace Zeltor::OtherModules::LocalSaveLoad {
namespace {

using Engine::PreferenceStore;

/// A data version is a positive 32-bit integer; anything else was never written by the game.
std::optional<int> AsVersion(const PreferenceStore::Value& stored) {
    const auto* number = std::get_if<std::int64_t>(&stored);
    if (!number || *number <= 0 || *number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(*number);
}

}  // namespace

void PipelineLocalSaveData::LoadData() {
    savedSaveVersion = ConfigSaveVersion();
    const auto stored = Engine::Prefs::Find(PIPELINE_LOCAL_SAVE_VERSION_KEY);
    if (!stored) return;
    const auto version = AsVersion(*stored);
    // Saves from before the copy was kept have none, and are trusted as they were.
    const auto copy = Engine::Prefs::Find(PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY);
    if (!version || (copy && *copy != *stored)) {
        // Migrating documents that are already in the current shape would move the player's progress.
        Engine::Log::Error("[Save] The stored data version {} is damaged{}; the documents are taken as they are",
                           Engine::Prefs::ToText(*stored),
                           version ? " (its copy reads " + Engine::Prefs::ToText(*copy) + ")" : "");
        return;
    }
    savedSaveVersion = *version;
}

bool PipelineLocalSaveData::HasStoredData() const {
    return Engine::Prefs::Find(PIPELINE_LOCAL_SAVE_VERSION_KEY).has_value();
}

void PipelineLocalSaveData::SaveData() {
    Base::PrefsExtension::SetInt(PIPELINE_LOCAL_SAVE_VERSION_KEY, savedSaveVersion);
    Base::PrefsExtension::SetInt(PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY, savedSaveVersion);
}

void PipelineLocalSaveData::ConvertData() {
    if (savedSaveVersion >= ConfigSaveVersion()) return;
    for (const auto& step : config->GetNextLocalSaveSteps(savedSaveVersion)) step.ApplyChange();
    savedSaveVersion = ConfigSaveVersion();
}

}  // namespace Zeltor::OtherModules::LocalSaveLoad
