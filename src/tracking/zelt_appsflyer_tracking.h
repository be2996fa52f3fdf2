/*
 * Declares the tracker that passes events to the attribution service and listens for its
 * conversion data. The public settings have to be filled in before Preload or Init, which read
 * them once.
 */
#pragma once

#include <string>

#include "services/tracking/attribution.h"
#include "tracking/parameter_builder.h"
#include "tracking/singletons.h"

namespace Zeltor::Tracking {
// Being inline, the namespace can be left out: callers write
// Zeltor::Tracking::ZeltAppsflyerTracking.
inline namespace InstallAttribution {

/// The install-attribution tracker. It holds nothing back, so `Preload` comes before the first event.
class ZeltAppsflyerTracking : public SingletonFreeAlive<ZeltAppsflyerTracking>, public Services::ConversionListener {
public:
    bool isDebug = false;
    // Decides whether Init registers this object as the conversion listener.
    bool getConversionData = false;
    std::string devKey = "dev_key";
    std::string appID;

    // Turns true at the end of Init. LogEvent does not consult it.
    bool Available() const { return available; }
    void Preload() override { Init(); }
    void Init();

    void SetCUID(const std::string& id);
    void LogEvent(const std::string& eventName, const ParameterBuilder& parameterBuilder = {});
    void LogAdRevenue(const std::string& monetizationNetwork, Services::MediationNetwork mediationNetwork,
                      double eventRevenue, const std::string& revenueCurrency,
                      const Services::TextPairs& additionalParameters);

    void onConversionDataSuccess(const std::string& data) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& data) override;
    void onAppOpenAttributionFailure(const std::string& error) override;

private:
    bool available = false;
};

}  // namespace InstallAttribution
}  // namespace Zeltor::Tracking
