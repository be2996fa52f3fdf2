#pragma once

#include <memory>
#include <vector>

#include "base/singletons/action_object.h"

namespace Zeltor::OtherModules::LocalSaveLoad {

/// A migration: what saves older than `version` need done to them.
struct PipelineLocalStepConfig {
    int version = 0;
    /// Optional. Its work is complete when it returns.
    std::shared_ptr<Base::ActionObject<>> action;

    void ApplyChange() const {
        if (action) action->Execute({}, nullptr);
    }
};

class LocalSaveLoadConfiguration : public Engine::DataAsset {
public:
    std::vector<PipelineLocalStepConfig> localStepConfigs;

    /// The application's version as one number: 1.0.26 is 1000026. Throws when it makes none.
    static int SaveVersion();
    /// The steps above this version, the oldest first.
    std::vector<PipelineLocalStepConfig> GetNextLocalSaveSteps(int preVersion) const;
};

}  // namespace Zeltor::OtherModules::LocalSaveLoad
