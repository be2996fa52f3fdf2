/*
 * Creates the save modules and connects them to the controllers and to the save manager. The
 * inventory and the tutorial are created by hand, since each goes to its controller as well as to
 * the manager; the others are registered by type alone. The manager takes its configuration first,
 * then the modules, and is installed last.
 */
#include "game/data/saves/setup_save_load.h"

#include "game/data/configs/data_configs.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/data/saves/player/ads_save_data.h"
#include "game/data/saves/player/game_setting_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/data/saves/player/inventory_save_data.h"
#include "game/data/saves/player/tutorial_save_data.h"
#include "modules/tutorial/tutorial_controller.h"

namespace Mosaiq {

namespace Tutorial = Zeltor::OtherModules::Tutorial;

void SetupSaveLoad(Tutorial::ITutorialUI* tutorialUI) {
    const auto inventory = std::make_shared<InventorySaveData>();
    // The controller and the manager get the same object. Registering a fresh `InventorySaveData`
    // instead would leave the controller working on data that the manager doesn't know.
    Inventory::ItemInventoryController::Instance().Init(*DataConfigs::ItemDatabase(), inventory);
    const auto tutorial = std::make_shared<TutorialSaveData>();
    // Only the controller depends on the overlay: the tutorial's save module is registered below
    // in either case.
    if (tutorialUI)
        Tutorial::TutorialController::Instance().Init(*DataConfigs::TutorialConfig(), tutorial, *tutorialUI);

    auto& manager = LocalSaveLoadManager::Instance();
    manager.Setup(*DataConfigs::LocalSaveLoadConfiguration());
    // The inventory comes first: the album and the picture open by what it holds.
    manager.RegisterModule(inventory);
    manager.RegisterModule(tutorial);
    manager.RegisterModule<BonusPrizeSaveData>();
    manager.RegisterModule<NormalModeSaveData>();
    manager.RegisterModule<GameSettingSaveData>();
    manager.RegisterModule<AdsSaveData>();
    manager.RegisterModule<DailyRewardFeatureSaveData>();
    manager.RegisterModule<DailyChallengeModeSaveData>();
    manager.RegisterModule<IngameSaveData>();
    manager.RegisterModule<AlbumModeSaveData>();
    manager.RegisterModule<ExclusiveModeSaveData>();
    manager.RegisterModule<MedalModeSaveData>();
    manager.RegisterModule<PictureModeSaveData>();
    // A new module has to be registered before this call to be among those installed.
    manager.Install();
}

}  // namespace Mosaiq
