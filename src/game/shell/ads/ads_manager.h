#pragma once

#include <memory>
#include <string>

#include "base/singletons/singleton_component.h"
#include "engine/core/date_time.h"
#include "engine/core/signal.h"
#include "services/ads/mobile_ads.h"

namespace Mosaiq {

/// The one place through which the game asks for ads. It keeps the rules on how often they show, and reports them to
/// the analytics. The start-up scene carries it, and a `Zeltor::Mediation::IronSourceMediation` on another object.
///
/// An ad may outlast the screen that asked for it, so make callbacks from `Engine::Delegate<>{this, ...}`. Any of them
/// may be empty. Screens mostly want the ready-made flows of ad_offers.h.
class AdsManager : public Zeltor::Base::SingletonBindAlive<AdsManager> {
public:
    std::string androidAppOpenAdId;
    std::string androidBannerAdId;

    /// After every completed rewarded ad, and after the caller's own callback.
    Engine::Signal<> OnClaimedRewardVideo;

    const std::string& AppOpenAdId() const { return androidAppOpenAdId; }
    const std::string& BannerAdId() const { return androidBannerAdId; }

    /// Starts the mediation, once the save modules are loaded and the player's consent is known.
    void Preload() override;
    /// Starts the mobile-ads service, which serves the banner and the app-open ad.
    void InitAdmob();

    /// False for 3 s after the last request, and after the application's start.
    bool IsInterstitialReady() const;
    /// Completes as soon as the ad is on the screen.
    void ShowInterstitial(const std::string& placement, Engine::Action onCompleted, Engine::Action onFailed = {});

    bool IsRewardVideoReady() const;
    /// Completes when the ad has closed with its reward; one that is closed earlier fails.
    void ShowRewardVideo(const std::string& placement, Engine::Action onCompleted, Engine::Action onFailed = {});
    void AddOnRewardVideoReady(Engine::Delegate<> action) { onRewardVideoLoadCompleted.Add(std::move(action)); }
    void RemoveOnRewardVideoReady(const Engine::Delegate<>& action) { onRewardVideoLoadCompleted.Remove(action); }
    void RemoveAllOnRewardVideoReady() { onRewardVideoLoadCompleted.Clear(); }

    void CreateBannerView();
    void DestroyBanner();
    /// Loads a fresh banner. The next one follows 20 s after each answer, good or bad.
    void ShowBanner();
    /// Starts those 20 s, unless they are running.
    void ReshowBanner();
    /// `ShowBanner`, unless they are running.
    void ForceShowBanner();

    /// A load that fails is not tried again.
    void LoadAppOpenAd();
    /// Of the app-open ad. A no logs its reason as an error.
    bool IsAdAvailable() const;
    /// The callback is not called when no ad is available.
    void ShowAppOpenAd(Engine::Action onCompleted = {});
    Engine::Routine DelayShowAOA();

protected:
    void OnAwake() override;
    void OnFrame() override;

private:
    /// Marks an ad as showing, and returns what the mediation is to call when the show fails.
    Engine::Action BeginShow(Engine::Action onFailed);

    void OnMobileAdsStarted(const std::optional<std::string>& status);
    void ListenToAdEvents();
    void OnAppOpenAdLoaded(std::shared_ptr<Services::AppOpenAd> ad, const std::string& error);
    void RegisterEventHandlers(Services::AppOpenAd& ad);
    void EndAppOpenShow();
    void OnAppStateChanged(Services::AppState state);

    bool isShowing = false;
    /// The application went to the background while an ad was on the screen, as a full-screen ad sends it. The
    /// return that follows belongs to that ad, even when the ad has closed just before it.
    bool awayDuringAd = false;
    double lasttimeShowInterstitial = 0;
    Engine::Signal<> onRewardVideoLoadCompleted;

    std::unique_ptr<Services::BannerView> _bannerView;
    float reshowBannerCountdown = 0;
    bool isCountdownBanner = false;

    std::shared_ptr<Services::AppOpenAd> appOpenAd;
    /// False for the whole first run.
    bool canShowAOA = false;
    /// Or when the mobile-ads service started.
    Engine::DateTime showAOALastTime;
    Engine::Action onAppOpenShowCompleted;
};

}  // namespace Mosaiq
