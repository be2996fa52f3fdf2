#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/signal.h"

namespace Services {

/// The banner's strip at the bottom of the safe area, in units of the 1080 x 1920 reference. Every screen leaves it
/// free, whether or not a banner is up.
constexpr float kBannerHeight = 130;

struct AdRequest {
    std::map<std::string, std::string> extras;
};

struct AdValue {
    /// In millionths of the currency's unit.
    std::int64_t value = 0;
    std::string currencyCode;
};

enum class AppState { Background, Foreground };

constexpr std::string_view ToString(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

/// Destroying an ad takes it off the screen and ends its events.
class MobileAd : public Engine::Object {
public:
    Engine::Signal<const AdValue&> onPaid;
    Engine::Signal<> onImpressionRecorded;
    Engine::Signal<> onClicked;
    Engine::Signal<> onFullScreenOpened;
    Engine::Signal<> onFullScreenClosed;

    /// Describes the last answer of the ad server.
    virtual std::string ResponseText() const = 0;
};

/// Shows from its first loaded ad on.
class BannerView : public MobileAd {
public:
    Engine::Signal<> onLoaded;
    Engine::Signal<const std::string&> onLoadFailed;

    virtual void Load(const AdRequest& request) = 0;
};

/// Good for one show.
class AppOpenAd : public MobileAd {
public:
    Engine::Signal<const std::string&> onFullScreenFailed;

    virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;
};

/// Serves the banner and the app-open ad, neither of them before it has started. Main thread only, and so are its
/// callbacks and events, which never come inside the call that caused them.
class MobileAds {
public:
    using Started = std::function<void(const std::optional<std::string>& status)>;
    /// With an ad, or with none and the reason.
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const std::string& error)>;

    Engine::Signal<AppState> onAppStateChanged;

    virtual ~MobileAds() = default;

    /// A start that failed has no status.
    virtual void Start(Started done) = 0;
    /// Anchored at the bottom, and as wide as the screen in any orientation.
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId) = 0;
    virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request, AppOpenLoaded done) = 0;
};

}  // namespace Services
