#pragma once

#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "services/ads/ad_reports.h"

namespace Services {

enum class AdFormat { RewardedVideo, Interstitial, Offerwall, Banner };
enum class BannerEdge { Top, Bottom };

struct BannerShape {
    enum class Preset { Banner, Large, Rectangle, Smart, Custom };

    Preset preset = Preset::Banner;
    bool adaptive = false;
    // Of a custom shape.
    int width = 0;
    int height = 0;

    bool operator==(const BannerShape&) const = default;
};

/// Sells interstitial, rewarded and banner space to ad networks. Main thread only, and so are its events, which never
/// come inside the call that caused them. They may come late, or twice.
class MediationSdk {
public:
    using AdEvent = Engine::Signal<const AdReport&>;
    /// The text is a placement's name, or an error.
    using AdTextEvent = Engine::Signal<const std::string&, const AdReport&>;
    using ErrorEvent = Engine::Signal<const std::string&>;

    Engine::Signal<> onInitialized;
    /// Of any format.
    Engine::Signal<const ImpressionReport&> onImpression;

    struct {
        AdEvent onReady, onOpened, onClicked, onShowSucceeded, onClosed;
        AdTextEvent onShowFailed;
        ErrorEvent onLoadFailed;
    } interstitial;

    struct {
        AdEvent onAvailable, onOpened, onClosed;
        AdTextEvent onRewarded, onClicked, onShowFailed;
        Engine::Signal<> onUnavailable;
    } rewarded;

    struct {
        AdEvent onLoaded, onClicked, onScreenPresented, onScreenDismissed;
        ErrorEvent onLoadFailed;
    } banner;

    virtual ~MediationSdk() = default;

    virtual std::string Version() const = 0;
    virtual void SetConsent(bool consent) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void ValidateIntegration() = 0;
    /// An empty list starts every format.
    virtual void Start(const std::string& appKey, const std::vector<AdFormat>& formats) = 0;
    virtual void LaunchTestSuite() = 0;
    virtual void SetPaused(bool paused) = 0;

    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    /// Rewarded ads load by themselves.
    virtual bool IsRewardedVideoAvailable() const = 0;
    virtual void ShowRewardedVideo() = 0;

    /// Shows it too.
    virtual void LoadBanner(BannerShape shape, BannerEdge edge) = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DisplayBanner() = 0;
};

}  // namespace Services
