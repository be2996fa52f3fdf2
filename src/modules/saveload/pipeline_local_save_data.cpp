#include "modules/saveload/pipeline_local_save_data.h"

#include "base/prefs/prefs_extension.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

void PipelineLocalSaveData::LoadData() {
    savedSaveVersion = Base::PrefsExtension::GetInt(PIPELINE_LOCAL_SAVE_VERSION_KEY, ConfigSaveVersion());
}

void PipelineLocalSaveData::SaveData() {
    Base::PrefsExtension::SetInt(PIPELINE_LOCAL_SAVE_VERSION_KEY, savedSaveVersion);
}

void PipelineLocalSaveData::ConvertData() {
    if (savedSaveVersion >= ConfigSaveVersion()) return;
    for (const auto& step : config->GetNextLocalSaveSteps(savedSaveVersion)) step.ApplyChange();
    savedSaveVersion = ConfigSaveVersion();
}

}  // namespace Zeltor::OtherModules::LocalSaveLoad
