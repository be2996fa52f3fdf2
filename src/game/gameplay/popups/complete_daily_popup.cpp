/*
 * Offers an ad for the record's extra rewards at the end of a daily game, and leads home from the
 * other button or from Back.
 */
#include "game/gameplay/popups/complete_daily_popup.h"

#include "game/data/gameplay_input_transporter.h"
#include "game/shell/ads/ad_offers.h"

namespace Mosaiq {

void CompleteDailyPopup::OnStart() {
    Popup::OnStart();
    x2RewardBtn->onClick.Add(this, &CompleteDailyPopup::OnClickX2Reward);
    nextBtn->onClick.Add(this, &CompleteDailyPopup::OnClickNextBtn);
}

CompleteDailyPopup::Frame* CompleteDailyPopup::Back() {
    OnClickNextBtn();
    return this;
}

void CompleteDailyPopup::OnClickX2Reward() {
    OfferRewardedAd("button_double_reward_daily", Engine::Delegate<>{this, &CompleteDailyPopup::GetX2Reward},
                    OnAdFailure::SayNothing);
}

void CompleteDailyPopup::GetX2Reward() {
    // Grants the extras once per showing, even if the callback comes twice. The same flag makes
    // Leave skip the interstitial.
    if (std::exchange(usedMultiRewards, true)) return;
    x2RewardBtn->SetObjectActive(false);
    if (const auto record = GameplayInputTransporter::Current().CurRecord()) record->ClaimExtraRewards();
    AnnounceInventoryChange();
    ShowRewards();
}

}  // namespace Mosaiq
