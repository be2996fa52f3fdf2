/*
 * Loads the ad account's settings and answers questions about them. Instance finds the asset or
 * registers one with the defaults, Read fills the fields from JSON, and Formats and
 * DefaultBannerSize derive their results anew from the fields at each call.
 */
#include "mediation/ad_iron_source_settings.h"

#include <nlohmann/json.hpp>

#include "mediation/iron_source_helper.h"

namespace Zeltor::Mediation {

using Services::AdFormat;

AdIronSourceSettings& AdIronSourceSettings::Instance() {
    if (auto* settings = Engine::Assets::LoadData<AdIronSourceSettings>(kPath)) return *settings;
    Engine::Log::Warning("{} is missing; ads use the default settings", kPath);
    // Registered under the path looked up above, so that later calls find this object and don't
    // warn again.
    return Engine::Assets::RegisterData(std::make_shared<AdIronSourceSettings>(), kPath);
}

// With an adUnitType of 3, the bits 1 and 2 match and 4 and 8 don't, which gives RewardedVideo and
// Interstitial, in the table's order. DEFAULT is 0 and matches no bit, so the list is empty.
std::vector<AdFormat> AdIronSourceSettings::Formats() const {
    constexpr std::pair<IronSourceAdUnit, AdFormat> kFormats[] = {
        {IronSourceAdUnit::REWARDED_VIDEO, AdFormat::RewardedVideo},
        {IronSourceAdUnit::INTERSTITIAL, AdFormat::Interstitial},
        {IronSourceAdUnit::OFFERWALL, AdFormat::Offerwall},
        {IronSourceAdUnit::BANNER, AdFormat::Banner},
    };
    std::vector<AdFormat> formats;
    for (const auto& [unit, format] : kFormats) {
        if (Uses(unit)) formats.push_back(format);
    }
    return formats;
}

Services::BannerShape AdIronSourceSettings::DefaultBannerSize() const {
    return IronSourceHelper::GetBannerSize(useAdaptiveBanner, bannerSize, bannerWidth, bannerHeight);
}

void AdIronSourceSettings::Read(const Engine::Json& document) {
    // The field's present value is the fallback, so a missing key leaves it as it was. A value of
    // the wrong type, such as a text for a number, throws, and the fields read before it stay
    // changed.
    const auto read = [&document](const char* name, auto& field) { field = document.value(name, field); };
    read("androidAppKey", androidAppKey);
    read("androidTestAppKey", androidTestAppKey);
    read("useTestAd", useTestAd);
    read("adUnitType", adUnitType);
    read("useTestSuite", useTestSuite);
    read("defaultBannerPosition", defaultBannerPosition);
    read("useAdaptiveBanner", useAdaptiveBanner);
    read("bannerSize", bannerSize);
    read("bannerWidth", bannerWidth);
    read("bannerHeight", bannerHeight);
    read("isAgeRestrictedUser", isAgeRestrictedUser);
    read("doNotSell", doNotSell);
    read("isLimitedDataUse", isLimitedDataUse);
    read("useFacebookAd", useFacebookAd);
}

}  // namespace Zeltor::Mediation
