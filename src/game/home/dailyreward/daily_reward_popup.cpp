/*
 * Shows the cycle of daily rewards and carries out the claims. Each claim, plain, doubled or for
 * an earlier day, ends in `ClaimRewrd`, which books the reward, shows the items and calls back
 * once the player continues. Today's claim then closes the popup, while one for an earlier day
 * redraws it.
 */
#include "game/home/dailyreward/daily_reward_popup.h"

#include "game/data/items/items.h"
#include "game/shell/ads/ad_offers.h"
#include "game/shell/rewards/claimed_rewards_popup.h"

namespace Mosaiq {

using Engine::Delegate;

namespace {

DailyRewardFeatureSaveData& Rewards() {
    return Saved<DailyRewardFeatureSaveData>();
}

}  // namespace

void DailyRewardPopup::OnStart() {
    Popup::OnStart();
    btnX2Reward->onClick.Add(this, &DailyRewardPopup::OnX2RewardButtonClicked);
    btnClaim->onClick.Add(this, &DailyRewardPopup::OnClaimRewardButtonClicked);
}

void DailyRewardPopup::ActiveFrame() {
    Popup::ActiveFrame();
    Refresh();
}

void DailyRewardPopup::Refresh() {
    // Comes before the states and the index are read, so that both are from after the check for a
    // new day.
    Rewards().CheckNextDay(true);
    const auto& days = Rewards().DailyRewardStates();
    dailyRewardCollector->SetOnSelected({this, &DailyRewardPopup::OnReclaimedDailyReward})
        .SetItems(days)
        .SetCapacity(static_cast<int>(days.size()))
        .Show();

    // The marks go on after the collector's `Show`, because a cell's own `Show` clears them.
    const int today = Rewards().DailyRewardIndex();
    dailyRewardCollector->GetDisplayer(today)->SetCurrentDay();
    for (int day = 0; day < today; ++day) {
        DailyRewardDisplayer& cell = *dailyRewardCollector->GetDisplayer(day);
        days[day]->IsClaimed() ? cell.SetClaimed() : cell.SetReClaim();
    }
}

void DailyRewardPopup::OnX2RewardButtonClicked() {
    OfferRewardedAd("bonus_double_daily_reward", Delegate<>(this, [this] { ClaimToday(true); }));
}

void DailyRewardPopup::OnReclaimedDailyReward(DailyRewardDisplayer& cell) {
    // `DayNumber` counts from 1 and the states from 0, so day 3 is index 2.
    const int dayIndex = cell.Model()->Config().DayNumber - 1;
    const auto claim = [this, dayIndex] { ClaimRewrd(dayIndex, false, {this, &DailyRewardPopup::Refresh}); };
    OfferRewardedAd("", Delegate<>(this, claim));
}

void DailyRewardPopup::ClaimToday(bool useX2) {
    ClaimRewrd(Rewards().DailyRewardIndex(), useX2, {this, &DailyRewardPopup::Close});
}

void DailyRewardPopup::ClaimRewrd(int dayIndex, bool useX2, Delegate<> onClaimed) {
    // An ad's callback comes later than the tap, so the day is checked again here.
    if (Rewards().DailyRewardStates().at(dayIndex)->IsClaimed()) return;
    const auto finish = [onClaimed = std::move(onClaimed)] {
        AnnounceInventoryChange();
        onClaimed();
    };
    const auto items = ClaimThroughCart(kDailyRewardCart, [=] { Rewards().ClaimReward(dayIndex, useX2); });
    // A player who used the multiplier goes straight to `finish`; otherwise an interstitial comes
    // first.
    const auto onContinue = [finish](bool usedMultiplier) {
        usedMultiplier ? finish() : ShowInterstitialThen("Daily_Reward", finish);
    };
    ShowPopup<ClaimedRewardsPopup>()->SetItems(items, "daily_reward").OnMultiRewardClaimed = {this, onContinue};
}

}  // namespace Mosaiq
