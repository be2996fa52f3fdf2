/*
 * Plays the part of an ad mediation with local placeholders, so the game's ad flow runs without a
 * network. Loads and shows check a few flags, open an AdCard or BannerStrip, and report back
 * through events posted to the main thread. An interstitial must be loaded before each show, while
 * a rewarded video is available whenever there are ads and no card is open. The callbacks set on a
 * card turn its closing and its reward into the matching events.
 */
#include "standins/ads/local_mediation.h"

#include <utility>

#include "engine/core/workers.h"
#include "standins/ads/banner_strip.h"

namespace StandIns {
namespace {

using Services::AdReport;

constexpr auto kPlacement = "Default";
constexpr auto kNoFill = "No ad to show";
constexpr auto kShowFailed = "The ad could not be shown";

AdReport Placeholder(std::string format) {
    return {.adUnit = std::move(format), .adNetwork = "local", .instanceId = "placeholder", .revenue = 0};
}

/// Every event goes this way, so they arrive in order and never inside the call that caused them.
template <class Event, class... Args>
void RaiseLater(Event& event, Args... args) {
    // The arguments are copied into the task, but the event is held by reference, so the object
    // that owns it must still exist when the task runs.
    Engine::Workers::PostToMainThread([&event, args...] { event.RaiseGuarded(args...); });
}

}  // namespace

void LocalMediation::ValidateIntegration() {
    Engine::Log::Info("[LocalMediation] No ad network is plugged in; ads are placeholders");
}

void LocalMediation::Start(const std::string& appKey, const std::vector<Services::AdFormat>& formats) {
    told.appKey = appKey;
    told.formats = formats;
    Engine::Workers::PostToMainThread([this] {
        // Set inside the task, not in the call: a load asked for right after Start, in the same
        // frame, still finds no ads and fails.
        started = true;
        onInitialized.RaiseGuarded();
        AnnounceRewardedVideo();
    });
}

void LocalMediation::LaunchTestSuite() {
    Engine::Log::Info("[LocalMediation] There is no ad network to test");
}

void LocalMediation::LoadInterstitial() {
    // While the card shows, the request is only noted. The card's onClosed then calls this method
    // again, and that second pass loads only if the reference reads as empty by then, so Close
    // must destroy the card before it calls back.
    loadAfterClose = interstitialCard;
    if (loadAfterClose) return;
    interstitialLoaded = HasAds();
    interstitialLoaded ? RaiseLater(interstitial.onReady, Placeholder("interstitial"))
                       : RaiseLater(interstitial.onLoadFailed, kNoFill);
}

bool LocalMediation::IsInterstitialReady() const {
    // HasAds is asked again here, so turning on noFill after a load makes the loaded ad
    // unavailable too.
    return interstitialLoaded && HasAds() && !AdCard::IsAnyOpen();
}

void LocalMediation::ShowInterstitial() {
    const AdReport ad = Placeholder("interstitial");
    const bool canShow = IsInterstitialReady() && !failShow;
    // A show uses up the loaded ad even when it fails, so the next one needs a new load. The
    // readiness has to be read before this line.
    interstitialLoaded = false;
    if (!canShow) return RaiseLater(interstitial.onShowFailed, kShowFailed, ad);

    interstitialCard = AdCard::Open(AdCard::Kind::Interstitial);
    // The report is captured by value because the card closes long after this method has returned.
    interstitialCard->onClosed = [this, ad] {
        RaiseLater(interstitial.onClosed, ad);
        if (loadAfterClose) LoadInterstitial();
    };
    RaiseLater(interstitial.onOpened, ad);
    ReportImpression(ad);
    RaiseLater(interstitial.onShowSucceeded, ad);
}

bool LocalMediation::IsRewardedVideoAvailable() const {
    return HasAds() && !AdCard::IsAnyOpen();
}

void LocalMediation::ShowRewardedVideo() {
    const AdReport ad = Placeholder("rewarded_video");
    if (!IsRewardedVideoAvailable() || failShow) return RaiseLater(rewarded.onShowFailed, kShowFailed, ad);

    AdCard& card = AdCard::Open(AdCard::Kind::Rewarded);
    // This comes when the countdown ends, while the card is still open, so the reward is reported
    // before the closing. A card closed early reports only the closing.
    card.onRewarded = [this, ad] { RaiseLater(rewarded.onRewarded, kPlacement, ad); };
    card.onClosed = [this, ad] {
        RaiseLater(rewarded.onClosed, ad);
        AnnounceRewardedVideo();
    };
    RaiseLater(rewarded.onOpened, ad);
    ReportImpression(ad);
}

void LocalMediation::LoadBanner(Services::BannerShape /*shape*/, Services::BannerEdge edge) {
    if (!HasAds()) return RaiseLater(banner.onLoadFailed, kNoFill);
    // The old strip goes only once a new one is certain; a load without fill leaves it standing.
    DestroyBanner();
    strip = BannerStrip::Open(edge);
    const AdReport ad = Placeholder("banner");
    RaiseLater(banner.onLoaded, ad);
    ReportImpression(ad);
}

void LocalMediation::DestroyBanner() {
    if (strip) strip->Destroy();
}

void LocalMediation::HideBanner() {
    // Only the current strip is hidden. No flag is kept, so the strip of a later load doesn't
    // start out hidden by this.
    if (strip) strip->SetActive(false);
}

void LocalMediation::DisplayBanner() {
    if (strip) strip->SetActive(true);
}

void LocalMediation::AnnounceRewardedVideo() {
    HasAds() ? RaiseLater(rewarded.onAvailable, Placeholder("rewarded_video")) : RaiseLater(rewarded.onUnavailable);
}

void LocalMediation::ReportImpression(const AdReport& ad) {
    RaiseLater(onImpression, Services::ImpressionReport{ad, kPlacement, std::nullopt, "{}"});
}

}  // namespace StandIns
