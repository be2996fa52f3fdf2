/*
 * Declares the component that serves the facade's ad calls through one unit per format, which it
 * owns. The scene's callbacks register and unregister it and pass on pauses, while Init builds the
 * units and starts the SDK. Calls to a unit made before Init are refused or ignored.
 */
#pragma once

#include <memory>

#include "base/singletons/singleton_component.h"
#include "mediation/ad_mediation_handler.h"
#include "mediation/units/is_banner_ad.h"
#include "mediation/units/is_interstitial_ad.h"
#include "mediation/units/is_video_reward_ad.h"

namespace Zeltor::Mediation {

using Base::SingletonFreeAlive;

/// The facade's back end over the mediation SDK. The first scene carries one, which registers itself.
class IronSourceMediation : public SingletonFreeAlive<IronSourceMediation>, public IAdMediationHandler {
public:
    void Init() override;
    void ShowTestSuite() override;

    bool IsRewardVideoAvailable() override;
    void ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) override;
    void LoadRewardVideo() override;

    bool IsInterstitialAvailable() override;
    void ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) override;
    void LoadInterstitial() override;

    void ShowBanner(AdCallback onCompleted, AdCallback onFailed) override;
    void ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                    AdCallback onCompleted, AdCallback onFailed) override;
    void DestroyBanner() override;
    void HideBanner() override;
    void DisplayBanner() override;

protected:
    void OnAwake() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;

private:
    void OnSdkInitialized();
    // Both public overloads end here, with shape and edge already in the SDK's terms.
    void ShowBanner(Services::BannerShape shape, Services::BannerEdge edge, AdCallback onCompleted,
                    AdCallback onFailed);

    // Made by `Init`.
    std::unique_ptr<ISVideoRewardAd> rewardAd;
    std::unique_ptr<ISInterstitialAd> interstitialAd;
    std::unique_ptr<ISBannerAd> bannerAd;
    // False until the SDK reports that it has started. It gates the test suite, not the show
    // calls.
    bool isInitialized = false;
};

}  // namespace Zeltor::Mediation
