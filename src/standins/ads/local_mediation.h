#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/ads/mediation_sdk.h"
#include "standins/ads/ad_card.h"

namespace StandIns {

/// Serves placeholder cards and strips that earn nothing, none before it has started.
class LocalMediation final : public Services::MediationSdk {
public:
    // For tests.
    bool noFill = false;
    bool failShow = false;

    /// What a real mediation would have been told.
    struct {
        std::optional<bool> consent;
        std::map<std::string, std::string> metaData;
        std::string appKey;
        std::vector<Services::AdFormat> formats;
        bool paused = false;
    } told;

    std::string Version() const override { return "local"; }
    void SetConsent(bool consent) override { told.consent = consent; }
    void SetMetaData(const std::string& key, const std::string& value) override { told.metaData[key] = value; }
    void ValidateIntegration() override;
    void Start(const std::string& appKey, const std::vector<Services::AdFormat>& formats) override;
    void LaunchTestSuite() override;
    void SetPaused(bool paused) override { told.paused = paused; }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial() override;

    bool IsRewardedVideoAvailable() const override;
    void ShowRewardedVideo() override;

    void LoadBanner(Services::BannerShape shape, Services::BannerEdge edge) override;
    void DestroyBanner() override;
    void HideBanner() override;
    void DisplayBanner() override;

private:
    bool HasAds() const { return started && !noFill; }
    void AnnounceRewardedVideo();
    void ReportImpression(const Services::AdReport& ad);

    bool started = false;
    bool interstitialLoaded = false;
    /// A load that is asked for while an interstitial shows is answered when that has closed.
    bool loadAfterClose = false;
    Engine::Ref<AdCard> interstitialCard;
    Engine::Ref<Engine::SceneObject> strip;
};

}  // namespace StandIns
