/*
 * Shows the progress towards the prize milestones and lets the player claim rewards through a
 * rewarded-ad offer. Refresh redraws everything from the saved data, both when the popup opens and
 * after the claimed rewards are closed. A claim changes the saved data first, then shows what was
 * won and tells listeners that the sticker count may have changed.
 */
#include "game/shell/prize/bonus_prize_popup.h"

#include "base/events/event_dispatcher.h"
#include "base/helpers/number_text.h"
#include "base/helpers/ranges.h"
#include "engine/ui/ui_tweens.h"
#include "game/data/event_key.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/rewards/claimed_rewards_popup.h"

namespace Mosaiq {
namespace {

constexpr auto kCart = "bonus-prize";

BonusPrizeSaveData& Prize() {
    return Saved<BonusPrizeSaveData>();
}

}  // namespace

void PrizeMilestoneDisplayer::Show() {
    const auto& milestone = Model();
    if (!milestone) return;
    const bool claimed = milestone->IsClaimed();
    const bool canClaim = milestone->CanClaim(Prize().CurPrizeSticker());

    txtNumber->text = fmt::format("X{}", milestone->Config().MilestoneNumber);
    goHighlightEffect->SetActive(canClaim);
    goRewards->SetActive(canClaim);
    // The rewards are filled in only while they can be claimed, as their object is hidden
    // otherwise.
    if (canClaim) {
        const Inventory::ItemList& rewards = milestone->Config().RewardItems;
        rewardCollector->SetItems(rewards).SetCapacity(static_cast<int>(rewards.size())).Show();
    }
    imgBox->sprite = claimed ? spBoxClaimed : spBox;
    imgIcon->sprite = claimed ? spClaimed : (canClaim ? spCanClaim : spDisable);
    // The native size comes from the sprite, so this has to follow the change of sprites.
    imgBox->SetNativeSize();
    imgIcon->SetNativeSize();
}

void BonusPrizePopup::OnStart() {
    Popup::OnStart();
    btnClaim->onClick.Add(this, &BonusPrizePopup::OnClaimButtonClicked);
}

void BonusPrizePopup::ActiveFrame() {
    Popup::ActiveFrame();
    // The bar grows from empty at each opening, while a Refresh after a claim moves it on from
    // where it stands.
    imgValueProgress->fillAmount = 0;
    Refresh();
}

void BonusPrizePopup::Refresh() {
    // Comes first because it checks for a new day, and the rest should read the data after that.
    CheckTimeRemain();
    const auto& milestones = Prize().MilestoneSaveDatas();
    const auto numberOf = [](const auto& milestone) { return static_cast<float>(milestone->Config().MilestoneNumber); };
    const float width = imgProgress->RectTransform().Size().x;
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        // `at` throws if there are more milestones than views.
        PrizeMilestoneDisplayer& view = *prizeMilestoneDisplayers.at(i);
        // Places each milestone in proportion to the last one, which sits at the end of the bar.
        // Milestones of 10, 25 and 50 on a width of 600 land at 120, 300 and 600.
        const float x =
            Zeltor::Base::Helper::MathHelper::Remap(numberOf(milestones[i]), 0, numberOf(milestones.back()), 0, width);
        view.RectTransform().SetAnchoredPosition({x, 0});
        view.SetModel(milestones[i]).Show();
    }

    // Stops the previous fill, so that two tweens do not drive the same bar.
    fill.Kill();
    fill = Engine::FillTo(*imgValueProgress, Engine::Clamp01(Prize().GetPrizeProgress()), fillDuration);
    btnClaim->SetInteractable(Prize().CanClaim());
    txtCurNumber->text = std::to_string(Prize().CurPrizeSticker());
}

void BonusPrizePopup::CheckTimeRemain() {
    Prize().CheckNewDay();
    const auto showTime = [this](Engine::TimeSpan left) {
        txtTime->text = "Remain " + Zeltor::Base::Helper::StringHelper::ToCountdownFormat(left);
    };
    timer->Countdown(
        Prize().TimeUntilNextDay(), showTime, [this] { OnNextDay(); }, true);
}

void BonusPrizePopup::OnClaimButtonClicked() {
    // Nothing is claimed here; ClaimReward is handed over for the offer to call.
    OfferRewardedAd("bonus_reward_prize", Engine::Delegate<>{this, &BonusPrizePopup::ClaimReward});
}

void BonusPrizePopup::ClaimReward() {
    // The claim and the cart it is collected from must use the same name.
    const Inventory::ItemList claimed = ClaimThroughCart(kCart, [] { Prize().ClaimRewards({kCart}); });
    auto& rewards = ShowPopup<ClaimedRewardsPopup>()->SetItems(claimed, "bonus_prize_milestone");
    // The redraw of the counts and of this popup waits until the rewards are closed, whereas the
    // sticker event below goes out at once.
    rewards.ShowDoubleRewardsButton(2, "bonus_double_reward").OnClose([this] {
        AnnounceInventoryChange();
        Refresh();
    });
    Zeltor::Base::EventDispatcher::Instance().Dispatch(EventKey::OnPrizeStickerChanged{});
}

}  // namespace Mosaiq
