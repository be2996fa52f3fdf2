#pragma once

#include "modules/saveload/local_save_load_configuration.h"

namespace Mosaiq {

/// The steps that bring an older save up to date. Its file names each step and gives it a data version.
class SaveMigrations : public Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadConfiguration {
public:
    void Read(const Engine::Json& document) override;
};

}  // namespace Mosaiq
