#include "app/outside_services.h"

#include "host/curl_client.h"
#include "sdk/core/sdk_settings.h"
#include "services/services.h"
#include "standins/consent/local_consent.h"
#include "standins/local_backend.h"

namespace Launcher {

void ProvideServices(const Options& options) {
    Vantor::SdkSettings::Current().warehouseUrl = options.warehouseUrl;
    Vantor::SdkSettings::Current().gatewayUrl = options.gatewayUrl;
    Services::Provide<Services::HttpClient>(
        std::make_shared<StandIns::LocalBackend>(std::make_shared<Host::CurlClient>()));
    Services::Provide<Services::Consent>(std::make_shared<StandIns::LocalConsent>());
}

}  // namespace Launcher
