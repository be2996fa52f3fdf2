#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/signal.h"

namespace Services {

/// Names with their values, in the order in which they are sent.
using TextPairs = std::vector<std::pair<std::string, std::string>>;

/// The mediation through which an ad was sold, by the attribution service's own numbers.
enum class MediationNetwork { AdMediation = 2 };

struct AdRevenue {
    std::string monetizationNetwork;
    MediationNetwork mediationNetwork = MediationNetwork::AdMediation;
    double revenue = 0;
    std::string currency;
    TextPairs additionalParameters;
};

/// Hears where an install or a launch came from. The data is JSON text.
class ConversionListener {
public:
    virtual ~ConversionListener() = default;

    virtual void onConversionDataSuccess(const std::string& data) = 0;
    virtual void onConversionDataFail(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& data) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

/// Ties installs, events and ad revenue to the campaign that brought the player. Main thread only.
class Attribution {
public:
    /// With the status code of the answer to the start, and to each event.
    Engine::Signal<int> onRequestResponse;
    Engine::Signal<int> onInAppResponse;

    virtual ~Attribution() = default;

    virtual void SetDebug(bool debug) = 0;
    /// The listener may be null; else it stays for as long as frames run.
    virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener* listener) = 0;
    virtual void Start() = 0;
    virtual std::string Version() const = 0;
    virtual void SetCustomerUserId(const std::string& id) = 0;
    virtual void SendEvent(const std::string& name, const TextPairs& parameters) = 0;
    /// The service's own log, which shows in debug mode.
    virtual void Log(const std::string& topic, const std::string& text) = 0;

    // The ad-revenue module.
    virtual void StartAdRevenue() = 0;
    virtual void SetAdRevenueDebug(bool debug) = 0;
    virtual std::string AdRevenueVersion() const = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace Services
