/*
 * Runs the reward popup from opening to closing. ActiveFrame() clears what the last use left, the
 * caller then fills in the items and perhaps an offer, and OnShowedFrame() starts the reveal. The
 * end of the reveal brings in the continue button. Taking the offer grants the extra amounts and,
 * if the popup is still up, runs the reveal again with the larger ones. ClaimThroughCart() stands
 * apart: it collects what a claim grants.
 */
#include "game/shell/rewards/claimed_rewards_popup.h"

#include <utility>

#include "game/shell/ads/ad_offers.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/sound/mq_vibration.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

void ClaimedRewardsPopup::OnInitialize(Zeltor::OtherModules::HUD::HUD& layer) {
    Popup::OnInitialize(layer);
    daLongShowContinueButton->Initialize();
    daShortShowContinueButton->Initialize();
}

void ClaimedRewardsPopup::OnStart() {
    Popup::OnStart();
    btnTapToContinue->onClick.Add(this, &ClaimedRewardsPopup::OnCloseButtonClicked);
    btnDoubleRewards->onClick.Add(this, &ClaimedRewardsPopup::OnDoubleRewardsButtonClicked);
}

void ClaimedRewardsPopup::ActiveFrame() {
    Popup::ActiveFrame();
    btnDoubleRewards->SetObjectActive(false);
    btnTapToContinue->SetObjectActive(false);
    claimedRewardItemCollector->HideAll();
    useLongAnim = useMultiRewards = false;
}

ClaimedRewardsPopup& ClaimedRewardsPopup::SetItems(const Inventory::ItemList& items, std::string claimSource) {
    source = std::move(claimSource);
    // Copies, since multiplying changes their amounts.
    claimedItems.clear();
    for (const auto& item : items) claimedItems.push_back(Inventory::MakeItem(item->Id(), item->Amount()));
    return *this;
}

ClaimedRewardsPopup& ClaimedRewardsPopup::ShowDoubleRewardsButton(int multiplier, std::string adPlacement) {
    // Call this after SetItems(), whose list decides below whether the offer appears.
    multi = multiplier;
    placement = std::move(adPlacement);
    // An ad for several times nothing is no offer.
    useLongAnim = !claimedItems.empty();
    btnDoubleRewards->SetObjectActive(useLongAnim);
    txtMulti->text = fmt::format("x{} Reward", multi);
    return *this;
}

void ClaimedRewardsPopup::OnShowedFrame() {
    Popup::OnShowedFrame();
    RevealItems();
    MQSoundManager::Instance()->PlayUnlock();
    MQVibration::PlayUnlock();
}

void ClaimedRewardsPopup::RevealItems() {
    btnTapToContinue->SetObjectActive(false);
    claimedRewardItemCollector->SetItems(claimedItems).SetCapacity(static_cast<int>(claimedItems.size())).Show();
    // Show() fills the tiles, which must be out of sight again before the reveal brings them in by
    // turns. This also ends a reveal that is still running when the ad has been watched.
    claimedRewardItemCollector->HideAll();
    claimedRewardItemCollector->StartShow([this] { PlayContinueButtonAnim(); });
}

void ClaimedRewardsPopup::PlayContinueButtonAnim() {
    // The reveal reports each time its count falls to 0, which can be more than once. The button
    // then keeps the animation it has.
    if (btnTapToContinue->Owner().IsActiveSelf()) return;
    btnTapToContinue->SetObjectActive(true);
    // Both animations scale the same button, so the long one must not run on beside the short one.
    daLongShowContinueButton->Stop(false);
    (useLongAnim ? daLongShowContinueButton : daShortShowContinueButton)->Play();
}

void ClaimedRewardsPopup::OnDoubleRewardsButtonClicked() {
    OfferRewardedAd(placement, Engine::Delegate<>{this, &ClaimedRewardsPopup::DoubleReward});
}

void ClaimedRewardsPopup::DoubleReward() {
    // A second report for the same offer finds the flag set and grants nothing.
    if (std::exchange(useMultiRewards, true)) return;
    for (const auto& item : claimedItems) {
        // Read before the loop, since Stack() raises the item's own amount. For x3 and an amount
        // of 10 the loop runs twice, claims 10 each time and leaves 30 to show, of which the first
        // 10 were granted earlier.
        const std::int64_t once = item->Amount();
        for (int extra = 1; extra < multi; ++extra) {
            Inventory::ItemData(item->Id(), once).Claim(source + "_multi");
            item->Stack(once);
        }
    }
    SaveInventory();

    useLongAnim = false;
    btnDoubleRewards->SetObjectActive(false);
    if (IsShowing()) RevealItems();
}

Zeltor::OtherModules::HUD::Frame* ClaimedRewardsPopup::Back() {
    if (btnTapToContinue->IsActiveAndEnabled()) OnCloseButtonClicked();
    return this;
}

void ClaimedRewardsPopup::OnCloseButtonClicked() {
    Popup::OnCloseButtonClicked();
    // The delegate is emptied before it runs, so a listener set during the call is kept for the
    // next closing.
    std::exchange(OnMultiRewardClaimed, {})(useMultiRewards);
}

void ClaimedRewardsPopup::DeactiveFrame() {
    Popup::DeactiveFrame();
    btnTapToContinue->SetObjectActive(false);
}

Inventory::ItemList ClaimThroughCart(const std::string& tag, const Engine::Action& claim) {
    auto& inventory = Inventory::ItemInventoryController::Instance();
    inventory.StartUseCart(tag);
    claim();
    // Taken before the cart is ended; without a cart the list is empty.
    Inventory::ItemList claimed = inventory.GetCart(tag).value_or(Inventory::ItemList());
    inventory.EndUseCart({tag});
    return claimed;
}

}  // namespace Mosaiq
