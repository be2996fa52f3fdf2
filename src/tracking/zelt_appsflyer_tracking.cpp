/*
 * Forwards events, ad revenue and the user's id to the attribution service, and writes the
 * service's answers to the logs. Init must run first: it hooks up the handlers, hands over the
 * settings and starts both the service and its ad revenue part. Afterwards each call goes straight
 * to the service, with no queue in between.
 */
#include "tracking/zelt_appsflyer_tracking.h"

#include "services/services.h"
#include "tracking/tracking_logger.h"

namespace Zeltor::Tracking {
namespace {

Services::Attribution& Sdk() {
    return Services::Get<Services::Attribution>();
}

void LogStarted(std::string_view what, std::string_view version) {
    TrackingLogger::Log(fmt::format("<color=green>[ZeltAppsflyerTracking] {} {} started</color>", what, version));
}

}  // namespace

void ZeltAppsflyerTracking::Init() {
    Services::Attribution& sdk = Sdk();
    // The handlers are added before Start, so that they are in place for its response.
    sdk.onRequestResponse.Add(this, [](int status) { Sdk().Log("RequestResponse", std::to_string(status)); });
    sdk.onInAppResponse.Add(this, [](int status) { Sdk().Log("InAppResponse", std::to_string(status)); });
    sdk.SetDebug(isDebug);
    // Without getConversionData the service gets no listener, and the conversion callbacks below
    // stay silent.
    sdk.Init(devKey, appID, getConversionData ? this : nullptr);
    sdk.Start();
    LogStarted("SDK", sdk.Version());

    sdk.StartAdRevenue();
    sdk.SetAdRevenueDebug(isDebug);
    LogStarted("Ad revenue module", sdk.AdRevenueVersion());
    // This says that the start calls have returned. Whether the service accepted the start arrives
    // separately, through onRequestResponse.
    available = true;
}

void ZeltAppsflyerTracking::SetCUID(const std::string& id) {
    Sdk().SetCustomerUserId(id);
}

void ZeltAppsflyerTracking::LogEvent(const std::string& eventName, const ParameterBuilder& parameterBuilder) {
    // Logged before sending, so the line appears even if the service drops the event.
    TrackingLogger::Log("[ZeltAppsflyerTracking] " + parameterBuilder.Describe(eventName));
    Sdk().SendEvent(eventName, parameterBuilder.BuildString());
}

void ZeltAppsflyerTracking::LogAdRevenue(const std::string& monetizationNetwork,
                                         Services::MediationNetwork mediationNetwork, double eventRevenue,
                                         const std::string& revenueCurrency,
                                         const Services::TextPairs& additionalParameters) {
    Sdk().LogAdRevenue({monetizationNetwork, mediationNetwork, eventRevenue, revenueCurrency, additionalParameters});
}

void ZeltAppsflyerTracking::onConversionDataSuccess(const std::string& data) {
    // The data itself goes only to the service's own log; the general log just notes the success.
    Sdk().Log("onConversionDataSuccess", data);
    TrackingLogger::Log("[ZeltAppsflyerTracking]: OnConversionData Success");
}

void ZeltAppsflyerTracking::onConversionDataFail(const std::string& error) {
    Sdk().Log("onConversionDataFail", error);
    TrackingLogger::Log("[ZeltAppsflyerTracking]: OnConversionData Failed: " + error);
}

void ZeltAppsflyerTracking::onAppOpenAttribution(const std::string& data) {
    Sdk().Log("onAppOpenAttribution (placeholder call)", data);
    TrackingLogger::Log("[ZeltAppsflyerTracking]: onAppOpenAttribution-" + data);
}

void ZeltAppsflyerTracking::onAppOpenAttributionFailure(const std::string& error) {
    Sdk().Log("onAppOpenAttributionFailure (placeholder call)", error);
    TrackingLogger::Log("[ZeltAppsflyerTracking]: onAppOpenAttributionFailure Failed: " + error);
}

}  // namespace Zeltor::Tracking
