#pragma once

#include <string>

#include "game/shell/hud/hud_layers.h"
#include "game/shell/rewards/claimed_reward_items.h"

namespace Mosaiq {

/// Shows what the player has just been given, and may offer to multiply it for an ad. Show it first, then fill it:
///
///     ShowPopup<ClaimedRewardsPopup>()->SetItems(items, "daily_reward").ShowDoubleRewardsButton(2, placement);
class ClaimedRewardsPopup : public Popup {
public:
    Engine::Ref<Engine::Button> btnTapToContinue;
    Engine::Ref<ClaimedRewardItemCollector> claimedRewardItemCollector;
    Engine::Ref<Engine::Button> btnDoubleRewards;
    Engine::Ref<Engine::Label> txtMulti;
    /// The first leaves time to read the offer.
    Engine::Ref<Zeltor::Base::TweenAnimation> daLongShowContinueButton;
    Engine::Ref<Zeltor::Base::TweenAnimation> daShortShowContinueButton;

    /// Told once, on closing, whether the multiplied reward was taken.
    Engine::Delegate<bool> OnMultiRewardClaimed;

    /// The items are already in the inventory.
    ClaimedRewardsPopup& SetItems(const Inventory::ItemList& items, std::string claimSource);
    ClaimedRewardsPopup& ShowDoubleRewardsButton(int multiplier, std::string adPlacement);

    /// Continues, once the player could by a tap.
    Frame* Back() override;

protected:
    void OnInitialize(Zeltor::OtherModules::HUD::HUD& layer) override;
    void OnStart() override;
    void ActiveFrame() override;
    void OnShowedFrame() override;
    void DeactiveFrame() override;
    void OnCloseButtonClicked() override;

private:
    void RevealItems();
    void PlayContinueButtonAnim();
    void OnDoubleRewardsButtonClicked();
    void DoubleReward();

    Inventory::ItemList claimedItems;
    std::string source;
    std::string placement;
    int multi = 1;
    bool useLongAnim = false;
    bool useMultiRewards = false;
};

/// A frame of its own for the end of a level.
class IngameClaimedRewardPopup : public ClaimedRewardsPopup {};

/// Runs `claim`, whose grants name the cart `tag`, and returns them stacked.
Inventory::ItemList ClaimThroughCart(const std::string& tag, const Engine::Action& claim);

void BuildClaimedRewardsPopup(Engine::SceneObject& root);
void BuildIngameClaimedRewardPopup(Engine::SceneObject& root);

}  // namespace Mosaiq
