/*
 * Fills the service registry that the game draws on, with local implementations for each interface
 * listed here. `Launch` calls it after the application is constructed and before the game is
 * defined. The two server addresses go into the shared SDK settings first, and the services
 * follow. Only the addresses and the gallery folder depend on the options.
 */
#include "app/outside_services.h"

#include "host/curl_client.h"
#include "host/desktop/desktop_device.h"
#include "sdk/core/sdk_settings.h"
#include "services/services.h"
#include "standins/ads/local_mediation.h"
#include "standins/ads/local_mobile_ads.h"
#include "standins/ads/local_second_network.h"
#include "standins/consent/local_consent.h"
#include "standins/local_backend.h"
#include "standins/local_gallery.h"
#include "standins/local_haptics.h"
#include "standins/tracking/local_attribution.h"
#include "standins/tracking/local_product_analytics.h"
#include "standins/tracking/local_referrer.h"

namespace Launcher {

void ProvideServices(const Options& options) {
    Vantor::SdkSettings::Current().warehouseUrl = options.warehouseUrl;
    Vantor::SdkSettings::Current().gatewayUrl = options.gatewayUrl;
    // The local backend wraps the real network client, so it stands between callers of
    // `HttpClient` and the network.
    Services::Provide<Services::HttpClient>(
        std::make_shared<StandIns::LocalBackend>(std::make_shared<Host::CurlClient>()));
    Services::Provide<Services::Consent>(std::make_shared<StandIns::LocalConsent>());
    Services::Provide<Services::MediationSdk>(std::make_shared<StandIns::LocalMediation>());
    Services::Provide<Services::SecondAdNetwork>(std::make_shared<StandIns::LocalSecondNetwork>());
    Services::Provide<Services::MobileAds>(std::make_shared<StandIns::LocalMobileAds>());
    Services::Provide<Services::ProductAnalytics>(std::make_shared<StandIns::LocalProductAnalytics>());
    Services::Provide<Services::Attribution>(std::make_shared<StandIns::LocalAttribution>());
    Services::Provide<Services::InstallReferrer>(std::make_shared<StandIns::LocalReferrer>());
    Services::Provide<Services::Haptics>(std::make_shared<StandIns::LocalHaptics>());
    // A chosen data folder also takes the gallery, so `--data-dir saves` gives `saves/gallery` and
    // leaves the user's pictures folder alone.
    Services::Provide<Services::Gallery>(std::make_shared<StandIns::LocalGallery>(
        options.dataFolder ? *options.dataFolder / "gallery" : Host::UserPicturesFolder()));
}

}  // namespace Launcher
