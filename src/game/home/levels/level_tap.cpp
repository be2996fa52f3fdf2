/*
 * Decides what a tap on a level does, from its release, its state and then its unlock type; the
 * list is redrawn only after a lock has been paid for or an ad watched.
 */
#include "game/home/levels/level_tap.h"

#include "game/home/review/review_map_popup.h"
#include "game/home/shop/payments.h"
#include "game/shell/ads/ad_offers.h"

namespace Mosaiq {

void TapLevel(const std::shared_ptr<UnlockableLevelRecord>& level, const LevelTap& tap) {
    if (!level->Config().IsReleased()) return;
    // Asked before IsPlayable, so that a completed level goes to its review first, which is given
    // the way to play it.
    if (level->State() == LevelState::Completed) return ReviewLevel(level, tap.play);
    if (level->IsPlayable()) return tap.play();

    if (level->Config().UnlockType == UnlockType::Buy) {
        if (SettlePayment(level->BuyUnlock(tap.source))) tap.redraw();
    } else if (level->Config().UnlockType == UnlockType::Ads) {
        // The callback holds copies, since `tap` is only a reference and may be gone when the ad
        // ends.
        OfferRewardedAd("", [level, redraw = tap.redraw] {
            level->WatchAdsCompleted();
            redraw();
        });
    }
}

}  // namespace Mosaiq
