/*
 * Passes the game's requests for ads to the mediation and reports what becomes of them. OnAwake
 * connects the mediation's events to the analytics, and Preload starts the mediation. Both kinds
 * of show go through BeginShow, which sets `isShowing`; a closed interstitial, an earned reward or
 * a failure clears it again.
 */
#include "game/shell/ads/ads_manager.h"

#include <utility>

#include "engine/core/time.h"
#include "game/data/analytics/mq_tracking.h"
#include "game/data/saves/player/ads_save_data.h"
#include "game/shell/ads/ad_revenue.h"
#include "mediation/ad_mediation.h"
#include "sdk/analytics/dwh_log.h"
#include "services/services.h"

namespace Mosaiq {
namespace {

using Zeltor::Mediation::AdCallback;
using Zeltor::Mediation::AdMediation;

constexpr double kInterstitialGapSeconds = 3;

// Adapts a plain action to the mediation's callback, dropping its two arguments. The action is
// called without a test for empty, so the callers pass wrappers that test the caller's own action
// themselves.
AdCallback IgnoringTheAd(Engine::Action action) {
    return [action = std::move(action)](const auto& /*text*/, const auto& /*ad*/) { action(); };
}

}  // namespace

void AdsManager::OnAwake() {
    auto& events = AdMediation::Events();
    events.onInterstitialLoadedEvent.Add(this, MQTracking::LogAdInterLoadSuccess);
    events.onInterstitialLoadFailed.Add(this, MQTracking::LogAdsInterLoadFail);
    events.onInterstitiaClicked.Add(this, MQTracking::LogAdInterClick);
    events.onVideoRewardLoadedEvent.Add(this, [this] {
        onRewardVideoLoadCompleted.Raise();
        MQTracking::LogAdsRewardLoad();
    });
    events.onAdRevenuePaidEvent.Add(this, ReportAdRevenue);
    events.onVideoRewardClicked.Add(this, MQTracking::LogAdsRewardClick);
    events.onVideoRewardDisplayedEvent.Add(this, MQTracking::LogAdsRewardShowSuccess);
    events.onVideoRewardFailedEvent.Add(this, MQTracking::LogAdsRewardShowFail);
    // Interstitials complete while still on the screen, so their flag is cleared here and not in
    // the completed callback.
    events.onInterstitialClosedEvent.Add(this, [this] { isShowing = false; });
    Services::Get<Services::MobileAds>().onAppStateChanged.Add(this, &AdsManager::OnAppStateChanged);
}

void AdsManager::Preload() {
    auto& save = Saved<AdsSaveData>();
    // Read before the flag is cleared below. On the first run it is true, which keeps canShowAOA
    // false; the saved change makes canShowAOA true from the next start.
    canShowAOA = !save.IsFirstShowAOA();
    if (!canShowAOA) {
        save.SetIsFirstShowAOA(false);
        save.SaveData();
    }
    AdMediation::Init();
}

bool AdsManager::IsInterstitialReady() const {
    // The gap runs from the last request: one made at 10 s blocks the next until 13 s, even if
    // that show failed.
    return Engine::Time::HasReached(Engine::Time::RealSeconds(), lasttimeShowInterstitial + kInterstitialGapSeconds) &&
           AdMediation::IsInterstitialAvailable();
}

void AdsManager::ShowInterstitial(const std::string& placement, Engine::Action onCompleted, Engine::Action onFailed) {
    // The ad is still on the screen: it counts as showing until it closes.
    const auto shown = [this, placement, onCompleted = std::move(onCompleted)] {
        if (onCompleted) onCompleted();
        MQTracking::LogAdInterShow();
        Vantor::DWHLog::Log().AdsLog(Vantor::AdType::Interstitial, placement);
    };
    lasttimeShowInterstitial = Engine::Time::RealSeconds();
    // This must come before the call to the mediation. If a failure were reported at once, setting
    // the flag afterwards would leave it stuck at true.
    const Engine::Action failed = BeginShow(std::move(onFailed));
    MQTracking::LogCallShowInter();
    AdMediation::ShowInterstitial(IgnoringTheAd(Engine::Delegate<>{this, shown}), IgnoringTheAd(failed));
}

bool AdsManager::IsRewardVideoReady() const {
    return AdMediation::IsRewardVideoAvailable();
}

void AdsManager::ShowRewardVideo(const std::string& placement, Engine::Action onCompleted, Engine::Action onFailed) {
    const auto earned = [this, placement, onCompleted = std::move(onCompleted)] {
        // Cleared before the callback runs, so that a callback which asks for another ad starts
        // with a free flag and does not have the new ad's flag wiped afterwards.
        isShowing = false;
        if (onCompleted) onCompleted();
        OnClaimedRewardVideo.Raise();
        MQTracking::LogAdsRewardComplete();
        Vantor::DWHLog::Log().AdsLog(Vantor::AdType::Reward, placement);
        MQTracking::LogShowRewardAds(placement);
    };
    const Engine::Action failed = BeginShow(std::move(onFailed));
    MQTracking::LogCallShowReward();
    AdMediation::ShowRewardVideo(IgnoringTheAd(Engine::Delegate<>{this, earned}), IgnoringTheAd(failed));
}

Engine::Action AdsManager::BeginShow(Engine::Action onFailed) {
    // The old value tells whether an ad was already up. The first request gets false, so its
    // failure clears the flag; a second one made meanwhile gets true, and its failure leaves the
    // flag to the first.
    const bool overAnotherAd = std::exchange(isShowing, true);
    const auto failed = [this, overAnotherAd, onFailed = std::move(onFailed)] {
        // A request that is refused because of another ad does not end that one.
        if (!overAnotherAd) isShowing = false;
        if (onFailed) onFailed();
    };
    return Engine::Delegate<>{this, failed};
}

}  // namespace Mosaiq
