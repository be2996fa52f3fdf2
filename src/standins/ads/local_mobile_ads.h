#pragma once

#include "services/ads/mobile_ads.h"

namespace StandIns {

/// Serves a placeholder strip and card that earn nothing. Until it has started it answers no load and reports no
/// change of the application's state; while the device is offline, a banner fails to load.
class LocalMobileAds final : public Services::MobileAds {
public:
    // For tests.
    bool failStart = false;
    bool noFill = false;
    bool failShow = false;

    /// What a real ad server would have been sent.
    Services::AdRequest lastBannerRequest;

    bool IsStarted() const { return started; }

    void Start(Started done) override;
    std::unique_ptr<Services::BannerView> CreateBannerView(const std::string& adUnitId) override;
    void LoadAppOpenAd(const std::string& adUnitId, const Services::AdRequest& request, AppOpenLoaded done) override;

private:
    bool started = false;
};

}  // namespace StandIns
