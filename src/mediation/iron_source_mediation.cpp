/*
 * Connects the ad facade to the mediation SDK. The component registers itself as the facade's
 * handler when it awakes; Init then creates the units, subscribes to the SDK and starts it, and
 * the SDK's initialized event triggers the first loads. Show calls go to the unit of the format,
 * which keeps the callbacks until an SDK event answers them. Before Init the units are null, so
 * availability is false and shows are refused through onFailed.
 */
#include "mediation/iron_source_mediation.h"

#include "engine/core/strings.h"
#include "mediation/ad_iron_source_settings.h"
#include "mediation/ad_mediation.h"
#include "mediation/iron_source_helper.h"
#include "services/ads/second_ad_network.h"
#include "services/services.h"

namespace Zeltor::Mediation {
namespace {

using namespace IronSourceHelper;
using Engine::Strings::FlagText;

void Log(std::string_view line) {
    Engine::Log::Info("[AdMediation-IronSourceMediation]: {}", line);
}

// Runs for each impression the SDK reports, whichever format it belongs to; the units listen to
// the same signal separately for their own shows.
void RaiseRevenuePaid(const Services::ImpressionReport& report) {
    AdMediation::Events().onAdRevenuePaidEvent.Raise(Convert(report));
}

void SetPrivacyOptions(const AdIronSourceSettings& settings) {
    Sdk().SetMetaData("is_child_directed", FlagText(settings.isAgeRestrictedUser));
    Sdk().SetMetaData("do_not_sell", FlagText(settings.doNotSell));
    if (!settings.useFacebookAd) return;

    Services::DataProcessingOptions options;
    // The options are sent even when limited data use is off; they are then left as constructed.
    if (settings.isLimitedDataUse) options = {.options = {"LDU"}, .country = 1, .state = 1000};
    Services::Get<Services::SecondAdNetwork>().SetDataProcessingOptions(std::move(options));
}

/// A unit that still owes an answer takes no second request, which would replace the first one's callbacks.
void ShowOrRefuse(BaseAd* unit, const std::string& refusal, AdCallback onCompleted, AdCallback onFailed) {
    // The order of the tests matters: the interstitial's IsAvailable starts a load when nothing is
    // ready, so it is asked only when no answer is pending.
    if (unit && !unit->HasOpenRequest() && unit->IsAvailable()) {
        unit->Show(std::move(onCompleted), std::move(onFailed));
    } else if (onFailed) {
        onFailed(refusal, std::nullopt);
    }
}

}  // namespace

void IronSourceMediation::OnAwake() {
    AdMediation::SetHandler(this);
}

void IronSourceMediation::OnDestroy() {
    // An instance that is not the registered one must leave the handler alone, or its end would
    // cut off the one in use.
    if (Registered() == this) AdMediation::SetHandler(nullptr);
    SingletonFreeAlive::OnDestroy();
}

void IronSourceMediation::OnAppPause(bool paused) {
    Sdk().SetPaused(paused);
}

void IronSourceMediation::Init() {
    const auto& settings = AdIronSourceSettings::Instance();
    // The units subscribe to the SDK in their constructors, so they are made before Start to miss
    // none of its events.
    rewardAd = std::make_unique<ISVideoRewardAd>();
    interstitialAd = std::make_unique<ISInterstitialAd>();
    bannerAd = std::make_unique<ISBannerAd>();

    if (settings.useTestSuite) Sdk().SetMetaData("is_test_suite", "enable");
    isInitialized = false;
    Sdk().onInitialized.Add(this, &IronSourceMediation::OnSdkInitialized);
    Sdk().onImpression.Add(this, RaiseRevenuePaid);

    Log("Version " + Sdk().Version());
    Log("ValidateIntegration");
    Sdk().ValidateIntegration();
    // Goes ahead of Start so that the SDK begins with these flags already set.
    SetPrivacyOptions(settings);
    Log("Start");
    Sdk().Start(settings.AppKey(), settings.Formats());
}

void IronSourceMediation::OnSdkInitialized() {
    isInitialized = true;
    Log("I got SdkInitializationCompletedEvent");
    const auto& settings = AdIronSourceSettings::Instance();
    // Init makes both units before it subscribes this method, so they are used without a null
    // check. The banner is left out because its load is part of showing it.
    if (settings.Uses(IronSourceAdUnit::REWARDED_VIDEO)) rewardAd->Request();
    if (settings.Uses(IronSourceAdUnit::INTERSTITIAL)) interstitialAd->Request();
}

void IronSourceMediation::ShowTestSuite() {
    if (isInitialized && AdIronSourceSettings::Instance().useTestSuite) Sdk().LaunchTestSuite();
}

bool IronSourceMediation::IsRewardVideoAvailable() {
    return rewardAd && rewardAd->IsAvailable();
}

void IronSourceMediation::ShowRewardVideo(AdCallback onCompleted, AdCallback onFailed) {
    ShowOrRefuse(rewardAd.get(), "Reward Ad not available", std::move(onCompleted), std::move(onFailed));
}

void IronSourceMediation::LoadRewardVideo() {
    if (rewardAd) rewardAd->Request();
}

bool IronSourceMediation::IsInterstitialAvailable() {
    return interstitialAd && interstitialAd->IsAvailable();
}

void IronSourceMediation::ShowInterstitial(AdCallback onCompleted, AdCallback onFailed) {
    ShowOrRefuse(interstitialAd.get(), "Interstitial Ad not available", std::move(onCompleted), std::move(onFailed));
}

void IronSourceMediation::LoadInterstitial() {
    if (interstitialAd) interstitialAd->Request();
}

void IronSourceMediation::ShowBanner(AdCallback onCompleted, AdCallback onFailed) {
    const auto& settings = AdIronSourceSettings::Instance();
    // The settings give shape and edge in the SDK's terms, so this goes straight to the private
    // overload; the public one below converts first.
    ShowBanner(settings.DefaultBannerSize(), settings.defaultBannerPosition, std::move(onCompleted),
               std::move(onFailed));
}

void IronSourceMediation::ShowBanner(BannerPosition position, bool isAdaptive, BannerSize size, int width, int height,
                                     AdCallback onCompleted, AdCallback onFailed) {
    ShowBanner(GetBannerSize(isAdaptive, size, width, height), GetBannerPosition(position), std::move(onCompleted),
               std::move(onFailed));
}

void IronSourceMediation::ShowBanner(Services::BannerShape shape, Services::BannerEdge edge, AdCallback onCompleted,
                                     AdCallback onFailed) {
    if (bannerAd) {
        // Must come before Show, which loads the banner with whatever shape and edge are stored.
        bannerAd->SetConfig(shape, edge);
        bannerAd->Show(std::move(onCompleted), std::move(onFailed));
    } else if (onFailed) {
        onFailed("bannerAd null", std::nullopt);
    }
}

void IronSourceMediation::DestroyBanner() {
    if (bannerAd) bannerAd->DestroyBanner();
}

void IronSourceMediation::HideBanner() {
    if (bannerAd) bannerAd->HideBanner();
}

void IronSourceMediation::DisplayBanner() {
    if (bannerAd) bannerAd->DisplayBanner();
}

}  // namespace Zeltor::Mediation
