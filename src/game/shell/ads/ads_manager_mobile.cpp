// The half of the ads front that drives the mobile-ads service: the banner and the app-open ad.
#include <utility>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/shell/ads/ads_manager.h"
#include "services/services.h"

namespace Mosaiq {
namespace {

namespace Log = Engine::Log;

// Counted from the answer to a load, good or bad, not from the request.
constexpr float kBannerReloadSeconds = 20;
constexpr double kAppOpenGapSeconds = 20;

Services::MobileAds& Sdk() {
    return Services::Get<Services::MobileAds>();
}

/// The events that are only logged, in lines that start with `subject`.
void LogEventsOf(Services::MobileAd& ad, const std::string& subject) {
    // The listener named here is the ad, while AdsManager adds its own handlers under `this`.
    // `subject` is captured by copy because the handlers outlive this call.
    ad.onPaid.Add(&ad, [subject](const Services::AdValue& paid) {
        Log::Info("{} paid {} {}.", subject, paid.value, paid.currencyCode);
    });
    ad.onImpressionRecorded.Add(&ad, [subject] { Log::Info("{} recorded an impression.", subject); });
    ad.onClicked.Add(&ad, [subject] { Log::Info("{} was clicked.", subject); });
    ad.onFullScreenOpened.Add(&ad, [subject] { Log::Info("{} full screen content opened.", subject); });
}

bool Refuse(std::string_view reason) {
    Log::Error(reason);
    return false;
}

}  // namespace

void AdsManager::InitAdmob() {
    Sdk().Start(Engine::Delegate<const std::optional<std::string>&>{this, &AdsManager::OnMobileAdsStarted});
}

// Without a status nothing is loaded. The time is noted either way, so the app-open gap counts
// from here as if an ad had just been shown.
void AdsManager::OnMobileAdsStarted(const std::optional<std::string>& status) {
    Log::Info("[AdsManager] Mobile ads status: {}", status.value_or("none"));
    if (status) {
        LoadAppOpenAd();
        // A banner asked for before the start has had no answer, and would start no reload: ask again.
        const bool bannerWanted = _bannerView != nullptr;
        // Replaces the view, so the check for an earlier one has to come before it.
        CreateBannerView();
        if (bannerWanted) ShowBanner();
    }
    showAOALastTime = Engine::Time::Now();
}

// Leaves a view that has its listeners but no ad; the load is up to ShowBanner.
void AdsManager::CreateBannerView() {
    Log::Info("Creating banner view");
    DestroyBanner();
    _bannerView = Sdk().CreateBannerView(BannerAdId());
    ListenToAdEvents();
}

// Needed for every new view, since the listeners are added to the view itself. Both outcomes of a
// load lead to ReshowBanner, so a failure is followed by another try just as a success is by a
// fresh ad.
void AdsManager::ListenToAdEvents() {
    LogEventsOf(*_bannerView, "[AdsManager] Banner view");
    _bannerView->onLoaded.Add(this, [this] {
        Log::Info("[AdsManager] Banner view loaded an ad with response : {}", _bannerView->ResponseText());
        ReshowBanner();
    });
    _bannerView->onLoadFailed.Add(this, [this](const std::string& error) {
        Log::Error("vBanner view failed to load an ad with error : {}", error);
        ReshowBanner();
    });
    _bannerView->onFullScreenClosed.Add(this,
                                        [] { Log::Info("[AdsManager] Banner view full screen content closed."); });
}

void AdsManager::DestroyBanner() {
    if (!_bannerView) return;
    Log::Info("Destroying banner view.");
    _bannerView.reset();
}

// Serves as the reload too: an existing view is kept and asked for another ad.
void AdsManager::ShowBanner() {
    if (!_bannerView) CreateBannerView();
    Log::Info("[AdsManager] Loading banner ad.");
    _bannerView->Load({.extras = {{"collapsible", "bottom"}, {"collapsible_request_id", Engine::Random::Guid()}}});
}

// The first answer starts the countdown, and later ones do not lengthen it: an answer 5 seconds in
// still leaves 15 to go.
void AdsManager::ReshowBanner() {
    if (std::exchange(isCountdownBanner, true)) return;
    reshowBannerCountdown = kBannerReloadSeconds;
    Log::Info("[AdsManager] ReshowBanner enable countdown");
}

// While a countdown runs this does nothing, as the end of it loads a banner anyway.
void AdsManager::ForceShowBanner() {
    if (!isCountdownBanner) ShowBanner();
}

void AdsManager::OnFrame() {
    if (!isCountdownBanner) return;
    reshowBannerCountdown -= Engine::Time::DeltaSeconds();
    // The load waits for the first frame that takes the count below zero: with frames of half a
    // second, 40 of them reach exactly 0 and the 41st loads.
    if (reshowBannerCountdown >= 0) return;
    // Cleared before the load, or ReshowBanner would find the flag still set when the answer comes
    // and start no new countdown.
    isCountdownBanner = false;
    ShowBanner();
}

void AdsManager::LoadAppOpenAd() {
    using Answer = Engine::Delegate<std::shared_ptr<Services::AppOpenAd>, const std::string&>;
    // The held ad is let go first, so IsAdAvailable refuses until the next one has arrived.
    appOpenAd.reset();
    Log::Info("[AdsManager]Loading the app open ad.");
    Sdk().LoadAppOpenAd(AppOpenAdId(), {}, Answer{this, &AdsManager::OnAppOpenAdLoaded});
}

// A failure leaves appOpenAd empty, as LoadAppOpenAd left it.
void AdsManager::OnAppOpenAdLoaded(std::shared_ptr<Services::AppOpenAd> ad, const std::string& error) {
    if (!ad || !error.empty()) return Log::Error("[AdsManager]app open ad failed to load an ad with error : {}", error);
    Log::Info("[AdsManager]App open ad loaded with response : {}", ad->ResponseText());
    appOpenAd = std::move(ad);
    RegisterEventHandlers(*appOpenAd);
}

// An ad serves for one show: whether it closes or fails to open, the show is ended and the next ad
// is requested.
void AdsManager::RegisterEventHandlers(Services::AppOpenAd& ad) {
    LogEventsOf(ad, "[AdsManager]App open ad");
    ad.onFullScreenClosed.Add(this, [this] {
        EndAppOpenShow();
        Log::Info("[AdsManager]App open ad full screen content closed.");
        LoadAppOpenAd();
    });
    ad.onFullScreenFailed.Add(this, [this](const std::string& error) {
        Log::Error("[AdsManager]App open ad failed to open full screen content with error : {}", error);
        EndAppOpenShow();
        LoadAppOpenAd();
    });
}

void AdsManager::EndAppOpenShow() {
    isShowing = false;
    // The action is taken out before it runs. It therefore runs once per show, and if it starts
    // another show, the action stored for that one is not lost.
    if (const Engine::Action done = std::exchange(onAppOpenShowCompleted, {})) done();
}

bool AdsManager::IsAdAvailable() const {
    if (isShowing || awayDuringAd) return Refuse("isShowing");
    if (!canShowAOA) return Refuse("canShowAOA == false");
    if (!appOpenAd) return Refuse("appOpenAd == null");
    if (!appOpenAd->CanShowAd()) return Refuse("appOpenAd.CanShowAd() == false");
    return true;
}

void AdsManager::ShowAppOpenAd(Engine::Action onCompleted) {
    // A refusal returns before `onCompleted` is stored, so the action runs only for a show that
    // was begun.
    if (!IsAdAvailable()) return Log::Error("App open ad is not ready yet.");
    onAppOpenShowCompleted = std::move(onCompleted);
    // Set before Show, because OnAppStateChanged copies this flag if the ad sends the app to the
    // background.
    isShowing = true;
    showAOALastTime = Engine::Time::Now();
    Log::Info("Showing app open ad.");
    appOpenAd->Show();
}

Engine::Routine AdsManager::DelayShowAOA() {
    co_await Engine::NextFrame();
    ShowAppOpenAd();
}

// By the time the app returns from an ad, isShowing may already be cleared. awayDuringAd remembers
// that the app was left during a show, so that this return is not answered with a second ad.
void AdsManager::OnAppStateChanged(Services::AppState state) {
    Log::Info("App State changed to : {}", ToString(state));
    if (state != Services::AppState::Foreground) {
        awayDuringAd = isShowing;
        return;
    }
    // After a show at 0 s, a return at 15 s shows nothing and one at 20 s may show an ad.
    if ((Engine::Time::Now() - showAOALastTime).TotalSeconds() >= kAppOpenGapSeconds) ShowAppOpenAd();
    // Cleared only after the attempt, since IsAdAvailable reads it.
    awayDuringAd = false;
}

}  // namespace Mosaiq
