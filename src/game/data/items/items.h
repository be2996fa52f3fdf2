#pragma once

#include <cstdint>
#include <string>

#include "engine/core/delegate.h"
#include "game/data/game_enums.h"
#include "modules/inventory/item_data.h"

namespace Mosaiq {

namespace Inventory = Zeltor::OtherModules::Inventory;

namespace ItemInventoryConstantID {

constexpr int MEDAL_ID = 1;
constexpr int GLASS_ID = 11;
constexpr int COMPASS_ID = 12;

}  // namespace ItemInventoryConstantID

/// The carts that the game's rewards are recorded in.
constexpr auto kCompleteRewardCart = "complete-reward";
constexpr auto kDailyRewardCart = "daily-reward";

std::int64_t OwnedAmount(int itemId);
void SaveInventory();
/// In order, each through its own kind. It does not save.
void ClaimAll(const Inventory::ItemList& items, const std::string& source, const Inventory::Tags& tags);
/// Claims into the cart `kCompleteRewardCart`, and saves the inventory.
void ClaimMapRewards(const Inventory::ItemList& items, const std::string& source);
/// Takes the price, saves the inventory, runs `deliver` and reports the purchase; or does nothing at all.
ErrorCode Pay(const Inventory::ItemData& price, const std::string& boughtItem, const std::string& source,
              const Engine::Action& deliver = {});

}  // namespace Mosaiq
