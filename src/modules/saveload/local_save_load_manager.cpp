/*
 * Runs each phase of a save's life as a pass over the registered modules, with the pipeline's data
 * version last. `Install` picks loading or defaults, migrates, initialises and writes back; a
 * reset has no migration. `Setup` comes first, then registration, then `Install`, since a module
 * registered before `Setup` is dropped.
 */
#include "modules/saveload/local_save_load_manager.h"

#include <algorithm>

#include "base/prefs/prefs_extension.h"
#include "engine/core/log.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

void LocalSaveLoadManager::Setup(const LocalSaveLoadConfiguration& config) {
    // A version that does not parse throws here, before any save is touched.
    PipelineLocalSaveData::ConfigSaveVersion();
    pipelineLocalSaveData.Setup(config);
    isInitialized = true;
}

void LocalSaveLoadManager::Install() {
    if (!isInitialized) return;
    if (Base::PrefsExtension::GetBool(HAS_LOCAL_DATA_KEY)) {
        RunPass(&LocalSaveLoadable::LoadData);
    } else if (AnyStoredData()) {
        // The flag alone is no reason to write defaults over a player's documents.
        Engine::Log::Warning("[Save] {} says that there is no save, but there are documents: loading them",
                             HAS_LOCAL_DATA_KEY);
        Base::PrefsExtension::SetBool(HAS_LOCAL_DATA_KEY, true);
        // Decided for each module. Without a stored version the pipeline takes its default too,
        // the current version, so no migration runs.
        RunPass([](LocalSaveLoadable& module) { module.HasStoredData() ? module.LoadData() : module.CreateData(); });
    } else {
        Base::PrefsExtension::SetBool(HAS_LOCAL_DATA_KEY, true);
        RunPass(&LocalSaveLoadable::CreateData);
    }
    // Needs every module loaded, and comes before `InitData` so that derived state is built from
    // migrated data.
    pipelineLocalSaveData.ConvertData();
    RunPass(&LocalSaveLoadable::InitData);
    SaveData();
}

void LocalSaveLoadManager::SaveData() {
    RunPass(&LocalSaveLoadable::SaveData);
}

void LocalSaveLoadManager::EaseAllData() {
    RunPass(&LocalSaveLoadable::EaseData);
    RunPass(&LocalSaveLoadable::InitData);
    SaveData();
}

LocalSaveLoadable* LocalSaveLoadManager::Find(std::type_index type) const {
    const auto found = std::ranges::find(registeredModules, type, &Registration::type);
    return found == registeredModules.end() ? nullptr : found->module.get();
}

// Leaves out the pipeline, so a stored version alone does not count as a save.
bool LocalSaveLoadManager::AnyStoredData() const {
    return std::ranges::any_of(registeredModules,
                               [](const Registration& entry) { return entry.module->HasStoredData(); });
}

}  // namespace Zeltor::OtherModules::LocalSaveLoad
