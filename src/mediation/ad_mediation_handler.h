#pragma once

#include <functional>
#include <optional>
#include <string>

#include "mediation/ad_info.h"

namespace Zeltor::Mediation {

enum class BannerPosition {
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    CENTERED,
    CENTER_LEFT,
    CENTER_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
};

enum class BannerSize { BANNER, LARGE, RECTANGLE, SMART, CUSTOM };

/// Gets the placement of a completed show or the error of a failed one; there is no ad when none was available.
using AdCallback = std::function<void(const std::string& text, const std::optional<AdInfo>& ad)>;

/// A mediation back end. It answers a request for an interstitial or a rewarded ad with exactly one of the two
/// callbacks, either of which may be empty; at once when the ad is not available.
class IAdMediationHandler {
public:
    virtual ~IAdMediationHandler() = default;

    virtual void Init() = 0;
    virtual void ShowTestSuite() = 0;

    virtual bool IsRewardVideoAvailable() = 0;
    /// Completes when the ad has closed with its reward.
    virtual void ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void LoadRewardVideo() = 0;

    virtual bool IsInterstitialAvailable() = 0;
    /// Completes while the ad is still on the screen.
    virtual void ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void LoadInterstitial() = 0;

    /// With the size and position of the settings.
    virtual void ShowBanner(AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                            AdCallback onCompleted, AdCallback onFailed) = 0;
    virtual void DestroyBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DisplayBanner() = 0;
};

/// Has no ads and calls no callback, so ask whether an ad is available before waiting for one.
class DefaultAdMediationHandler final : public IAdMediationHandler {
public:
    void Init() override {}
    void ShowTestSuite() override {}
    bool IsRewardVideoAvailable() override { return false; }
    void ShowRewardVideo(AdCallback, AdCallback) override {}
    void LoadRewardVideo() override {}
    bool IsInterstitialAvailable() override { return false; }
    void ShowInterstitial(AdCallback, AdCallback) override {}
    void LoadInterstitial() override {}
    void ShowBanner(AdCallback, AdCallback) override {}
    void ShowBanner(BannerPosition, bool, BannerSize, int, int, AdCallback, AdCallback) override {}
    void DestroyBanner() override {}
    void HideBanner() override {}
    void DisplayBanner() override {}
};

}  // namespace Zeltor::Mediation
