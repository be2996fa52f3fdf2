/*
 * Handles the buttons of the popup that ends a level: claiming the rewards, going on to the next
 * level, going home and downloading the picture. Showing it refreshes the stamps and the next
 * button, so SetNextNormalLevel has to come first. Claiming fills the reward cart and opens a
 * second popup, whose outcome decides whether leaving still shows an interstitial.
 */
#include "game/gameplay/popups/complete_level_popup.h"

#include "game/gameplay/session/gameplay_manager.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/scenes/level_starts.h"
#include "game/shell/screenshot/screen_shot.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {
namespace {

using Inventory::ItemInventoryController;

constexpr int kMedalMultiplier = 2;
constexpr int kUsualMultiplier = 3;
constexpr auto kLeavePlacement = "Complete_Level";

}  // namespace

void CompleteLevelPopup::OnStart() {
    Popup::OnStart();
    ClaimRewardBtn->onClick.Add(this, &CompleteLevelPopup::ClaimReward);
    nextBtn->onClick.Add(this, &CompleteLevelPopup::OnClickNextBtn);
    mainMenuBtn->onClick.Add(this, &CompleteLevelPopup::OnClickMainMenu);
    btnDownload->onClick.Add(this, &CompleteLevelPopup::OnDownloadButtonClicked);
}

void CompleteLevelPopup::ActiveFrame() {
    CompletionPopup::ActiveFrame();
    // ClaimReward disables the button, so each showing has to enable it again.
    ClaimRewardBtn->SetInteractable(true);
    ShowStamps();
    CheckStateNextButton();
}

void CompleteLevelPopup::ShowStamps() const {
    const Inventory::ItemList rewards = RewardsInCart();
    // The body shrinks when the cart is empty, as the stamps' row is hidden with it.
    rtPopup->SetHeight(rewards.empty() ? minHeight : fullHeight);
    goStamps->SetActive(!rewards.empty());
    txtNumberStamp->text = fmt::format("You got {} collectible photo{}", rewards.size(), rewards.size() > 1 ? "s" : "");
}

void CompleteLevelPopup::CheckStateNextButton() const {
    // Hidden when there is no next level, and also when that level is a hard one.
    nextBtn->SetObjectActive(nextNormalLevel && !nextNormalLevel->IsHardMode());
}

void CompleteLevelPopup::ClaimReward() {
    ClaimRewardBtn->SetInteractable(false);
    // The cart comes into use before anything is claimed, because the popup below lists what this
    // same cart holds.
    ItemInventoryController::Instance().StartUseCart(kCompleteRewardCart);
    const auto& input = GameplayInputTransporter::Current();
    // Picture mode takes its rewards from the level's config; the other modes take them from the
    // current record, if there is one.
    if (input.ModePlay == ModePlay::Picture) {
        input.CurPictureLevel->Config().ClaimCompleteRewards();
    } else if (const auto record = input.CurRecord()) {
        record->ClaimExtraRewards();
    }
    AnnounceInventoryChange();

    const auto popup = ShowPopup<IngameClaimedRewardPopup>();
    popup->SetItems(RewardsInCart(), "complete-level");
    popup->ShowDoubleRewardsButton(input.ModePlay == ModePlay::Medal ? kMedalMultiplier : kUsualMultiplier,
                                   "bonus_triple_reward");
    // Leave reads this flag: a player who took the multiplied reward goes on without an
    // interstitial.
    popup->OnMultiRewardClaimed = {this, [this](bool taken) { usedMultiRewards = taken; }};
}

CompleteLevelPopup::Frame* CompleteLevelPopup::Back() {
    OnClickMainMenu();
    return this;
}

void CompleteLevelPopup::OnClickNextBtn() {
    Leave(kLeavePlacement, {this, &CompleteLevelPopup::GotoNextLevel});
}

void CompleteLevelPopup::OnClickMainMenu() {
    // Shares Leave with the next button, so whichever is pressed first wins.
    Leave(kLeavePlacement, &GoToHome);
}

void CompleteLevelPopup::GotoNextLevel() const {
    LevelStarts::Normal(nextNormalLevel, LevelStarts::Lessons::None);
}

void CompleteLevelPopup::OnDownloadButtonClicked() const {
    OfferDownload(
        {Gameplay::Scripts::GameplayManager::Instance().Get(), &Gameplay::Scripts::GameplayManager::ScreenShot});
}

}  // namespace Mosaiq
