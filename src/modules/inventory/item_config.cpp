/*
 * By default a kind of item grants, takes and counts itself in the shared inventory, under its own
 * id.
 */
#include "modules/inventory/item_config.h"

#include "modules/inventory/item_inventory_controller.h"

namespace Zeltor::OtherModules::Inventory {

void ItemConfig::Claim(std::int64_t amount, const std::string& source, const Tags& tags) {
    ItemInventoryController::Instance().Add(id, amount, source, tags);
}

void ItemConfig::Remove(std::int64_t amount) {
    ItemInventoryController::Instance().Remove(id, amount);
}

std::int64_t ItemConfig::GetAvaliable() const {
    // GetItem gives an amount of 0 for an item not held, never null.
    return ItemInventoryController::Instance().ItemInventory().GetItem(id)->Amount();
}

}  // namespace Zeltor::OtherModules::Inventory
