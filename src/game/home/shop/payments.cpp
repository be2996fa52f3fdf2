/*
 * Turns the result of a payment into what the player sees next.
 */
#include "game/home/shop/payments.h"

#include "game/home/shop/shop_panel.h"
#include "game/shell/items/item_displayers.h"
#include "game/shell/popups/message_popups.h"

namespace Mosaiq {

// NotEnough is the one result treated as a refusal; any other announces the change and returns
// true.
bool SettlePayment(ErrorCode result) {
    if (result == ErrorCode::NotEnough) {
        ShowQuestion("Purchase Unsuccessful",
                     "Unfortunately, you don't have enough medals to purchase.<br>Would you like to buy more medals?",
                     "SHOP", JumpToFreeMedals);
        return false;
    }
    AnnounceInventoryChange();
    return true;
}

}  // namespace Mosaiq
