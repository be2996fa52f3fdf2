#pragma once

#include <string>

#include "services/tracking/attribution.h"
#include "standins/json_lines_file.h"

namespace StandIns {

/// Writes each event to "analytics/attribution.jsonl" as {"event", "parameters"}, with "user" once one is set.
/// Ad revenue is the event "ad_revenue", which also has "network", "mediation", "revenue" and "currency".
class LocalAttribution final : public Services::Attribution {
public:
    /// For tests: the start is refused, and nothing is written.
    bool failStart = false;

    void SetDebug(bool value) override { debug = value; }
    void Init(const std::string& devKey, const std::string& appId, Services::ConversionListener* listener) override;
    void Start() override;
    std::string Version() const override { return "local"; }
    void SetCustomerUserId(const std::string& id) override { userId = id; }
    void SendEvent(const std::string& name, const Services::TextPairs& parameters) override;
    void Log(const std::string& topic, const std::string& text) override;

    void StartAdRevenue() override { adRevenueStarted = true; }
    void SetAdRevenueDebug(bool value) override { adRevenueDebug = value; }
    std::string AdRevenueVersion() const override { return Version(); }
    void LogAdRevenue(const Services::AdRevenue& revenue) override;

private:
    void Write(Engine::Json line, const Services::TextPairs& parameters);

    bool debug = false;
    bool adRevenueDebug = false;
    bool started = false;
    bool adRevenueStarted = false;
    std::string userId;
    Services::ConversionListener* conversionListener = nullptr;
    JsonLinesFile file{"attribution"};
};

}  // namespace StandIns
