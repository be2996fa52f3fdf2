/*
 * Registers the developer console's commands and holds the effects behind them. Register wraps an
 * effect so that an inventory change is announced after it, while each effect sees to its own
 * saving. The console's manager has to exist before AddCheat runs.
 */
#include "game/startup/cheats.h"

#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/shell/items/item_displayers.h"
#include "modules/console/command_manager.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {
namespace {

using namespace ItemInventoryConstantID;
using OtherModules::CommandSystem::Command;
using OtherModules::CommandSystem::CommandManager;

constexpr auto kSource = "cheat";
constexpr int kPlenty = 6666;

/// The command's id is the first word of its usage.
template <class... Args>
void Register(const std::string& usage, std::type_identity_t<std::function<void(Args...)>> effect) {
    const auto run = [effect = std::move(effect)](Args... args) {
        effect(args...);
        AnnounceInventoryChange();
    };
    // The cut at the first space turns "add-item [id] [add]" into "add-item". In "mq" there is no
    // space, and find's npos makes substr keep the whole word.
    CommandManager::Instance()->AddCommand(
        std::make_shared<Command<Args...>>(usage.substr(0, usage.find(' ')), "", usage, run));
}

void AddPrizeStickers(int add) {
    Saved<BonusPrizeSaveData>().AddSticker(add);
    Saved<BonusPrizeSaveData>().SaveData();
}

void ClaimItem(int id, int add) {
    Inventory::ItemData(id, add).Claim(kSource);
    SaveInventory();
}

void AddItem(int id, int add) {
    Inventory::ItemInventoryController::Instance().Add(id, add, kSource);
    SaveInventory();
}

void UnlockEverything() {
    for (const int id : {MEDAL_ID, GLASS_ID, COMPASS_ID}) AddItem(id, kPlenty);
    Saved<AlbumModeSaveData>().CheatUnlockAll();
    Saved<NormalModeSaveData>().CheatUnlockAll();
    Saved<ExclusiveModeSaveData>().CheatUnlockAll();
    Saved<MedalModeSaveData>().CheatUnlockAll();
    Saved<PictureModeSaveData>().CheatUnlockAll();
    // The picture's unlock has granted stickers too.
    SaveInventory();
    LocalSaveLoadManager::Instance().SaveData();
}

}  // namespace

void AddCheat() {
    // The argument types are spelled out because Register keeps the effect's parameter out of
    // deduction; that lets plain functions and bound calls alike convert to its std::function.
    Register<int>("add-prize-sticker [number]", AddPrizeStickers);
    Register<int, int>("add-item [id] [add]", ClaimItem);
    // The id is bound here, so the console's one number becomes `add`: "add-medal 5" calls
    // AddItem(MEDAL_ID, 5).
    Register<int>("add-medal [number]", std::bind_front(AddItem, MEDAL_ID));
    Register<int>("add-glass [number]", std::bind_front(AddItem, GLASS_ID));
    Register<int>("add-compass [number]", std::bind_front(AddItem, COMPASS_ID));
    Register("mq", UnlockEverything);
}

}  // namespace Mosaiq
