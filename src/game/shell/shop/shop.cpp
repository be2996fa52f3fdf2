/*
 * Runs the shop's two parts. The list offers free medals for a rewarded ad and can scroll to a
 * given entry; the tool counts come from the inventory and are redrawn when a change is announced.
 * A grant ends with such an announcement.
 */
#include "game/shell/shop/shop.h"

#include "base/events/event_dispatcher.h"
#include "game/data/configs/data_configs.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "modules/inventory/inventory_events.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

using Inventory::EventKey::OnItemInventoryChanged;
using Zeltor::Base::EventDispatcher;

namespace {

const Inventory::ItemPtr& FreeMedals() {
    return DataConfigs::ShopConfigData()->FreeMedalItem;
}

// The inventory is saved before the popup appears, so the save does not wait for the player to
// close it.
void GrantFreeMedals() {
    constexpr auto kSource = "free_medal";
    FreeMedals()->Claim(kSource);
    SaveInventory();
    ShowPopup<ClaimedRewardsPopup>()->SetItems({FreeMedals()}, kSource);
    AnnounceInventoryChange();
}

}  // namespace

void ShopScrollViewGUI::OnStart() {
    btnFreeMedal->onClick.Add(this, &ShopScrollViewGUI::OnFreeMedalAdsButtonClicked);
}

void ShopScrollViewGUI::Show() const {
    Refresh();
    // Positions are normalized, not pixels; 1 is the top of the list.
    srMain->SetVerticalPosition(1);
}

void ShopScrollViewGUI::Refresh() const {
    txtFreeMedalAmout->text = fmt::format("x{}", FreeMedals()->Amount());
}

void ShopScrollViewGUI::FocusAt(const Engine::RectTransform& entry) const {
    srMain->SetVerticalPosition(Zeltor::Base::Utilities::UIHelper::GetVerticalNormalizedPositionAt(*srMain, entry));
}

void ShopScrollViewGUI::OnFreeMedalAdsButtonClicked() {
    OfferRewardedAd("bonus_medal", Engine::Delegate<>{this, &GrantFreeMedals});
}

void ShowItemsGUI::Show() const {
    const auto& inventory = Inventory::ItemInventoryController::Instance().ItemInventory();
    CompassItemDisplayer->SetModel(inventory.GetItem(ItemInventoryConstantID::COMPASS_ID)).Show();
    GlassItemDisplayer->SetModel(inventory.GetItem(ItemInventoryConstantID::GLASS_ID)).Show();
}

// Listening lasts only while the component is enabled, so changes announced while it is disabled
// are missed; the shop's frame calls Show again in its ActiveFrame.
void ShowItemsGUI::OnEnable() {
    EventDispatcher::Instance().AddListener<OnItemInventoryChanged>(this, &ShowItemsGUI::Show);
}

void ShowItemsGUI::OnDisable() {
    EventDispatcher::Instance().RemoveListener<OnItemInventoryChanged>(this, &ShowItemsGUI::Show);
}

}  // namespace Mosaiq
