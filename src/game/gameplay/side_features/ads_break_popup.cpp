/*
 * Closes the popup before giving the caller its answer: at once for a refusal, or after a rewarded
 * ad for the gift.
 */
#include "game/gameplay/side_features/ads_break_popup.h"

#include "game/shell/ads/ad_offers.h"

namespace Mosaiq {

void AdsBreakPopup::OnStart() {
    Popup::OnStart();
    confirmBtn->onClick.Add(this, &AdsBreakPopup::OnClickConfirmBtn);
}

void AdsBreakPopup::OnClickConfirmBtn() {
    OfferRewardedAd("ads_break", Engine::Delegate<>{this, [this] { CloseWith(OnClaimX2Reward); }});
}

void AdsBreakPopup::CloseWith(const Engine::Delegate<>& answer) {
    // A second tap or a late ad can't answer again.
    if (IsHidding()) return;
    Close();
    answer();
}

}  // namespace Mosaiq
