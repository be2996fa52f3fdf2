/*
 * Gives the game short calls for the shared inventory: look up an amount, save, claim lists of
 * rewards and pay a price. Claiming and saving are separate steps, so that a caller can make
 * several changes and save once.
 */
#include "game/data/items/items.h"

#include "game/data/analytics/mq_tracking.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

using Inventory::ItemInventoryController;

std::int64_t OwnedAmount(int itemId) {
    return ItemInventoryController::Instance().ItemInventory().GetItem(itemId)->Amount();
}

void SaveInventory() {
    ItemInventoryController::Instance().Save();
}

void ClaimAll(const Inventory::ItemList& items, const std::string& source, const Inventory::Tags& tags) {
    for (const Inventory::ItemPtr& item : items) item->Claim(source, tags);
}

void ClaimMapRewards(const Inventory::ItemList& items, const std::string& source) {
    ClaimAll(items, source, {kCompleteRewardCart});
    SaveInventory();
}

ErrorCode Pay(const Inventory::ItemData& price, const std::string& boughtItem, const std::string& source,
              const Engine::Action& deliver) {
    // Checked before anything changes, so a refusal leaves no trace. An exact balance is enough:
    // 50 owned pays a price of 50.
    if (OwnedAmount(price.Id()) < price.Amount()) return ErrorCode::NotEnough;
    price.Remove();
    // Saved before `deliver` runs, so this save doesn't cover what `deliver` changes; it has to
    // save that itself.
    SaveInventory();
    if (deliver) deliver();
    MQTracking::LogSpendVirtualCurrency(price.NameKey(), price.Amount(), boughtItem, source);
    return ErrorCode::Success;
}

}  // namespace Mosaiq
