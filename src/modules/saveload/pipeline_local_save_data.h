#pragma once

#include "modules/saveload/local_save_load_configuration.h"
#include "modules/saveload/local_save_loadable.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

/// The pipeline's own module: the data version of the save.
class PipelineLocalSaveData final : public LocalSaveLoadable {
public:
    static constexpr auto PIPELINE_LOCAL_SAVE_VERSION_KEY = "PIPELINE_LOCAL_SAVE_VERSION_KEY";
    /// The same version, written in the same commit: a version that damage changed no longer matches it.
    static constexpr auto PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY = "PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY";

    void Setup(const LocalSaveLoadConfiguration& configuration) { config = configuration; }
    int SaveVersion() const { return savedSaveVersion; }
    void SetSaveVersion(int version) { savedSaveVersion = version; }
    /// The data version of the running application.
    static int ConfigSaveVersion() { return LocalSaveLoadConfiguration::SaveVersion(); }
    /// Runs the migrations that an older save needs.
    void ConvertData();

    void CreateData() override { savedSaveVersion = ConfigSaveVersion(); }
    /// A save from before the version was kept counts as current. So does a version that the game never wrote, or
    /// one that differs from its copy: that is damage, and no migration runs over the documents.
    void LoadData() override;
    bool HasStoredData() const override;
    void InitData() override {}
    void SaveData() override;
    void EaseData() override { CreateData(); }

private:
    Engine::Ref<const LocalSaveLoadConfiguration> config;
    int savedSaveVersion = 0;
};

}  // namespace Zeltor::OtherModules::LocalSaveLoad
