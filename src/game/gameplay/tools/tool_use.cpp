/*
 * Pays for a tool and then announces its use as an event; both buttons share this path and differ
 * in event, item and ad placement.
 */
#include "game/gameplay/tools/tool_use.h"

#include "base/events/event_dispatcher.h"
#include "game/data/event_key.h"
#include "game/data/items/items.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/items/item_displayers.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq::Gameplay::Scripts::ToolUse {
namespace {

template <class UseEvent>
void PayAndUse(int itemId, const std::string& adPlacement) {
    // Captures nothing, so it can be kept and called after this function has returned.
    const auto use = [] { Zeltor::Base::EventDispatcher::Instance().Dispatch<UseEvent>(); };
    // This path leaves the inventory untouched.
    if (OwnedAmount(itemId) <= 0) return OfferRewardedAd(adPlacement, use);

    // The item is taken and the inventory saved before the use is dispatched.
    Inventory::ItemInventoryController::Instance().Remove(itemId, 1);
    SaveInventory();
    AnnounceInventoryChange();
    use();
}

}  // namespace

void OnFindItemButtonClicked() {
    PayAndUse<EventKey::UseGlass>(ItemInventoryConstantID::GLASS_ID, "feature_binoculars");
}

void OnNavigatorItemButtonClicked() {
    PayAndUse<EventKey::UseCompass>(ItemInventoryConstantID::COMPASS_ID, "feature_compass");
}

}  // namespace Mosaiq::Gameplay::Scripts::ToolUse
