#pragma once

#include "base/singletons/singleton_component.h"
#include "game/data/configs/gameplay_setting.h"
#include "game/data/configs/mode_configs.h"
#include "game/data/configs/reward_configs.h"
#include "modules/inventory/item_database.h"
#include "modules/saveload/local_save_load_configuration.h"
#include "modules/tutorial/tutorial_config.h"

namespace Mosaiq {

/// The way to all designer data, which lasts as long as the application once it is loaded.
class DataConfigs : public Zeltor::Base::SingletonBindAlive<DataConfigs> {
    template <class T>
    static Engine::Ref<T> Find() {
        return Engine::Assets::FindData<T>();
    }

public:
    /// Loads the six modes in the background, one after another, and then the rest. It decodes no picture.
    /// A file that is missing or malformed throws an error that names it.
    static Engine::Routine LoadConfigs();
    /// The same, without waiting.
    static void LoadConfigsNow();

    // Each is null until an asset of its type is loaded.
    static auto NormalMapConfigData() { return Find<NormalModeConfigData>(); }
    static auto DailyChallengeModeConfigData() { return Find<Mosaiq::DailyChallengeModeConfigData>(); }
    static auto ExclusiveModeConfigData() { return Find<Mosaiq::ExclusiveModeConfigData>(); }
    static auto AlbumModeConfigData() { return Find<Mosaiq::AlbumModeConfigData>(); }
    static auto MedalModeConfigData() { return Find<Mosaiq::MedalModeConfigData>(); }
    static auto PictureModeConfigData() { return Find<Mosaiq::PictureModeConfigData>(); }
    static auto BonusPrizeConfigData() { return Find<Mosaiq::BonusPrizeConfigData>(); }
    static auto ShopConfigData() { return Find<Mosaiq::ShopConfigData>(); }
    static auto DailyRewardFeatureConfigData() { return Find<Mosaiq::DailyRewardFeatureConfigData>(); }
    static auto GameplaySetting() { return Find<Gameplay::Scripts::GameplaySetting>(); }
    static auto ItemDatabase() { return Find<Inventory::ItemDatabase>(); }
    static auto TutorialConfig() { return Find<Zeltor::OtherModules::Tutorial::TutorialConfig>(); }
    static auto LocalSaveLoadConfiguration() {
        return Find<Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadConfiguration>();
    }
};

}  // namespace Mosaiq
