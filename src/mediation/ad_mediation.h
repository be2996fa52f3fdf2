#pragma once

#include <string>

#include "engine/core/signal.h"
#include "mediation/ad_mediation_handler.h"
#include "mediation/handler_manager.h"

namespace Zeltor::Mediation {

/// Raised by the handler. A text is the placement, except in the failure events, where it is the error.
struct AdMediationEvents {
    using AdEvent = Engine::Signal<const AdInfo&>;
    using AdTextEvent = Engine::Signal<const std::string&, const AdInfo&>;
    using ErrorEvent = Engine::Signal<const std::string&>;

    /// For each impression of any format.
    Engine::Signal<const ImpressionData&> onAdRevenuePaidEvent;

    AdEvent onVideoRewardLoadedEvent;
    AdEvent onVideoRewardDisplayedEvent;
    AdTextEvent onVideoRewardCompletedEvent;
    /// Also for an ad that was closed without its reward, with "is closed".
    AdTextEvent onVideoRewardFailedEvent;
    AdTextEvent onVideoRewardClicked;

    AdEvent onInterstitialLoadedEvent;
    ErrorEvent onInterstitialLoadFailed;
    AdEvent onInterstitialDisplayedEvent;
    AdTextEvent onInterstitialCompletedEvent;
    AdTextEvent onInterstitialFailedEvent;
    AdEvent onInterstitiaClicked;
    /// The interstitial has left the screen, whether or not it reported its show.
    AdEvent onInterstitialClosedEvent;

    AdTextEvent onBannerCompletedEvent;
    ErrorEvent onBannerFailedEvent;
};

/// The one way to mediated ads: every call goes to the current handler, and is safe at any time. Main thread only.
class AdMediation : public HandlerManager<AdMediation, IAdMediationHandler, DefaultAdMediationHandler> {
public:
    static AdMediationEvents& Events() { return Engine::Global<AdMediationEvents>(); }

    /// Once, when the player's consent is known and the handler is registered.
    static void Init();
    static void ShowTestSuite();

    static bool IsRewardVideoAvailable();
    static void ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed);
    static void LoadRewardVideo();

    static bool IsInterstitialAvailable();
    static void ShowInterstitial(AdCallback onCompleted, AdCallback onFailed);
    static void LoadInterstitial();

    static void ShowBanner(AdCallback onCompleted, AdCallback onFailed);
    static void ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                           AdCallback onCompleted, AdCallback onFailed);
    static void DestroyBanner();
    static void HideBanner();
    static void DisplayBanner();
};

}  // namespace Zeltor::Mediation
