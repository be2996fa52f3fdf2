/*
 * Loads the designer data from JSON files found by class name. The background path awaits the mode
 * files one by one and then runs the immediate path, which finds those assets already loaded and
 * reads the rest on the spot. Either path ends in an exception when a file fails.
 */
#include "game/data/configs/data_configs.h"

#include <array>
#include <stdexcept>

#include "game/data/items/game_item_database.h"
#include "game/data/saves/migrations.h"

namespace Mosaiq {
namespace {

namespace Assets = Engine::Assets;

template <class T>
std::string PathOf() {
    // The path follows the class name, so renaming a class means renaming its data file.
    return "data/" + Engine::TypeName(typeid(T));
}

/// Reads a `T` from the file of the class `Named`, unless it has been read before.
template <class T, class Named = T>
void Require() {
    if (Assets::LoadData<T>(PathOf<Named>())) return;
    throw std::runtime_error("Missing game data: " + Assets::File(PathOf<Named>() + ".json").string());
}

// One list of types drives both ways of loading, so a mode added to `Modes` is covered by each.
template <class... Mode>
struct ModeList {
    static Engine::Routine LoadInBackground() {
        const std::array loads{&Load<Mode>...};
        for (const auto load : loads) co_await load();
    }
    static void RequireAll() { (Require<Mode>(), ...); }

    template <class T>
    static Engine::Routine Load() {
        const auto load = Assets::LoadDataAsync<T>(PathOf<T>());
        co_await load;
        // The error is kept in the finished load, and unless it is thrown here the loop would go
        // on to the next mode.
        if (load->Error()) throw std::runtime_error(*load->Error());
    }
};

using Modes = ModeList<NormalModeConfigData, DailyChallengeModeConfigData, ExclusiveModeConfigData, AlbumModeConfigData,
                       MedalModeConfigData, PictureModeConfigData>;

}  // namespace

Engine::Routine DataConfigs::LoadConfigs() {
    co_await Modes::LoadInBackground();
    LoadConfigsNow();
}

void DataConfigs::LoadConfigsNow() {
    Modes::RequireAll();
    Require<Mosaiq::BonusPrizeConfigData>();
    Require<Mosaiq::ShopConfigData>();
    Require<Mosaiq::DailyRewardFeatureConfigData>();
    Require<Gameplay::Scripts::GameplaySetting>();
    // The object that reads is a `GameItemDatabase`, but the file is named after `ItemDatabase`.
    Require<GameItemDatabase, Inventory::ItemDatabase>();
    Require<Zeltor::OtherModules::Tutorial::TutorialConfig>();
    Require<SaveMigrations, Zeltor::OtherModules::LocalSaveLoad::LocalSaveLoadConfiguration>();
}

}  // namespace Mosaiq
