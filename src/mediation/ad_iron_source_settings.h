#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "mediation/ad_mediation_handler.h"
#include "services/ads/mediation_sdk.h"

namespace Zeltor::Mediation {

/// Flags. `DEFAULT` leaves the choice of formats to the SDK.
enum class IronSourceAdUnit { DEFAULT = 0, REWARDED_VIDEO = 1, INTERSTITIAL = 2, OFFERWALL = 4, BANNER = 8 };

/// The ad account's settings. Its file may leave out any field, and gives enumerations by their numbers.
class AdIronSourceSettings : public Engine::DataAsset {
public:
    static constexpr auto kPath = "data/AdIronSourceSettings";

    std::string androidAppKey;
    std::string androidTestAppKey = "7e57ad00";
    bool useTestAd = false;
    IronSourceAdUnit adUnitType = IronSourceAdUnit::DEFAULT;
    bool useTestSuite = false;

    Services::BannerEdge defaultBannerPosition = Services::BannerEdge::Bottom;
    bool useAdaptiveBanner = false;
    BannerSize bannerSize = BannerSize::BANNER;
    int bannerWidth = 0;
    int bannerHeight = 0;

    bool isAgeRestrictedUser = false;
    bool doNotSell = false;
    bool isLimitedDataUse = false;
    bool useFacebookAd = false;

    /// Without a file it has the defaults, and says so once.
    static AdIronSourceSettings& Instance();

    const std::string& AppKey() const { return useTestAd ? androidTestAppKey : androidAppKey; }
    bool Uses(IronSourceAdUnit unit) const { return (static_cast<int>(adUnitType) & static_cast<int>(unit)) != 0; }
    /// Those that `adUnitType` names.
    std::vector<Services::AdFormat> Formats() const;
    Services::BannerShape DefaultBannerSize() const;

    void Read(const Engine::Json& document) override;
};

}  // namespace Zeltor::Mediation
