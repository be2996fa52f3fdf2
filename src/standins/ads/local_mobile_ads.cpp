/*
 * Stands in for a mobile ads service that offers banners and app-open ads. Start must have taken
 * effect first: until then a load returns without any answer. Each banner or app-open ad is an
 * object owned by the caller, which opens its strip or card, posts its events to the main thread
 * and removes what it shows when it is destroyed. Starting also creates a watcher that passes on
 * the application's pauses and returns.
 */
#include "standins/ads/local_mobile_ads.h"

#include <utility>

#include "engine/app/app.h"
#include "engine/core/workers.h"
#include "standins/ads/ad_card.h"
#include "standins/ads/banner_strip.h"

namespace StandIns {
namespace {

using Services::AppState;

constexpr auto kNoFill = "No ad to show";
constexpr auto kOffline = "No network connection";

/// What the two formats share.
template <class Format>
class Placeholder : public Format {
public:
    explicit Placeholder(LocalMobileAds& service) : service(service) {}

    std::string ResponseText() const override { return "placeholder"; }

protected:
    /// In the next frame, unless the ad has been destroyed by then.
    void Later(Engine::Action action) {
        // Binding the delegate to this ad is what drops the action once the ad is gone; the
        // lambdas passed in capture a bare pointer to the ad and could not tell.
        Engine::Workers::PostToMainThread(Engine::Delegate<>{this, std::move(action)});
    }

    void ReportImpression() {
        Later([this] { this->onImpressionRecorded.RaiseGuarded(); });
        Later([this] { this->onPaid.RaiseGuarded({0, "USD"}); });
    }

    // Held by reference, so the service must outlive the ads it hands out.
    LocalMobileAds& service;
};

class LocalBanner final : public Placeholder<Services::BannerView> {
public:
    using Placeholder::Placeholder;
    ~LocalBanner() override {
        if (strip) strip->Destroy();
    }

    void Load(const Services::AdRequest& request) override {
        if (!service.IsStarted()) return;
        // Noted before the checks for fill and network, so a test can read the request even when
        // the load fails.
        service.lastBannerRequest = request;
        if (service.noFill) return Later([this] { onLoadFailed.RaiseGuarded(kNoFill); });
        if (!Engine::App::IsOnline()) return Later([this] { onLoadFailed.RaiseGuarded(kOffline); });

        // A repeated load keeps the strip that is already up and only reports a new load and
        // impression.
        if (!strip) strip = BannerStrip::Open(Services::BannerEdge::Bottom);
        Later([this] { onLoaded.RaiseGuarded(); });
        ReportImpression();
    }

private:
    Engine::Ref<Engine::SceneObject> strip;
};

class LocalAppOpenAd final : public Placeholder<Services::AppOpenAd> {
public:
    using Placeholder::Placeholder;
    ~LocalAppOpenAd() override {
        // Destroys the card directly and not through Close, which would call onClosed and so run a
        // callback into an ad that is being destroyed.
        if (card) card->Owner().Destroy();
    }

    /// Like a real one, it knows nothing of the ads of other services.
    bool CanShowAd() const override { return !used; }

    void Show() override {
        const bool canShow = CanShowAd() && !service.failShow;
        // An ad gets one attempt: a failed show uses it up as well, and CanShowAd returns false
        // from here on. That is why the check comes first.
        used = true;
        if (!canShow) return Later([this] { onFullScreenFailed.RaiseGuarded("The ad could not be shown"); });

        card = AdCard::Open(AdCard::Kind::AppOpen);
        card->onClosed = [this] { Later([this] { onFullScreenClosed.RaiseGuarded(); }); };
        Later([this] { onFullScreenOpened.RaiseGuarded(); });
        ReportImpression();
    }

private:
    bool used = false;
    Engine::Ref<AdCard> card;
};

class AppStateWatcher final : public Engine::Component {
public:
    explicit AppStateWatcher(LocalMobileAds& service) : service(service) {}

protected:
    // Without this the watcher would go with the scene it was created in, and later pauses would
    // not be reported.
    void OnCreate() override { Owner().KeepAcrossScenes(); }
    void OnAppPause(bool paused) override {
        service.onAppStateChanged.RaiseGuarded(paused ? AppState::Background : AppState::Foreground);
    }

private:
    LocalMobileAds& service;
};

}  // namespace

void LocalMobileAds::Start(Started done) {
    Engine::Workers::PostToMainThread([this, done = std::move(done)] {
        if (failStart) return done(std::nullopt);
        // The exchange returns the old value, so only the first successful start creates a
        // watcher. A second one would report each pause twice. Later starts still get their
        // answer.
        if (!std::exchange(started, true)) {
            Engine::SceneObject::Create("AppStateWatcher", Engine::ObjectKind::Plain).Add<AppStateWatcher>(*this);
        }
        done("ready, with placeholders");
    });
}

std::unique_ptr<Services::BannerView> LocalMobileAds::CreateBannerView(const std::string& /*adUnitId*/) {
    return std::make_unique<LocalBanner>(*this);
}

void LocalMobileAds::LoadAppOpenAd(const std::string& /*adUnitId*/, const Services::AdRequest& /*request*/,
                                   AppOpenLoaded done) {
    if (!started) return;
    Engine::Workers::PostToMainThread([this, done = std::move(done)] {
        // The flag is read when the task runs, not when the load is asked for. Without fill the
        // caller gets a null ad and the reason; otherwise an ad and an empty message.
        noFill ? done(nullptr, kNoFill) : done(std::make_shared<LocalAppOpenAd>(*this), "");
    });
}

}  // namespace StandIns
