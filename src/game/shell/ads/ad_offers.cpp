/*
 * Wraps AdsManager in two ready-made flows, one that earns a reward and one that merely comes
 * before the next step.
 */
#include "game/shell/ads/ad_offers.h"

#include "game/shell/ads/ads_manager.h"
#include "game/shell/popups/message_popups.h"

namespace Mosaiq {
namespace {

void ShowAdIssue(const std::string& issue) {
    ShowNotice("Ad Showing Issue", issue + "<br>Please try again later.");
}

}  // namespace

void OfferRewardedAd(const std::string& placement, Engine::Action onRewarded, OnAdFailure onFailure) {
    AdsManager& ads = *AdsManager::Instance();
    // This notice appears whatever `onFailure` says; SayNothing silences only a show that fails
    // later.
    if (!ads.IsRewardVideoReady()) return ShowAdIssue("Ad unavailable at this time.");
    ads.ShowRewardVideo(placement, std::move(onRewarded), [onFailure] {
        if (onFailure == OnAdFailure::ShowNotice) ShowAdIssue("There was a problem showing the ad.");
    });
}

void ShowInterstitialThen(const std::string& placement, const Engine::Action& next) {
    AdsManager& ads = *AdsManager::Instance();
    // `next` serves as both the completed and the failed callback, so a failed ad does not hold
    // the player up.
    ads.IsInterstitialReady() ? ads.ShowInterstitial(placement, next, next) : next();
}

}  // namespace Mosaiq
