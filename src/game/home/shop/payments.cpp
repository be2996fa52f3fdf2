#include "game/home/shop/payments.h"

#include "game/data/items/items.h"
#include "game/home/shop/shop_panel.h"
#include "game/shell/popups/message_popups.h"
#include "modules/inventory/item_inventory.h"

namespace Mosaiq {

bool SettlePayment(ErrorCode result) {
    if (result == ErrorCode::NotEnough) {
        ShowQuestion("Purchase Unsuccessful",
                     "Unfortunately, you don't have enough medals to purchase.<br>Would you like to buy more medals?",
                     "SHOP", JumpToFreeMedals);
        return false;
    }
    Inventory::ItemInventory::PushEvent(Inventory::NotifyType::InventoryChanged);
    return true;
}

}  // namespace Mosaiq
