#pragma once

#include <atomic>

#include "services/tracking/product_analytics.h"
#include "standins/json_lines_file.h"

namespace StandIns {

/// Writes each event to "analytics/product.jsonl" as {"event", "parameters"}, once collection is enabled.
class LocalProductAnalytics final : public Services::ProductAnalytics {
public:
    /// For tests.
    bool failCheck = false;

    void CheckAndFixDependencies(std::function<void(Services::DependencyStatus)> done) override;
    void SetCollectionEnabled(bool enabled) override { collecting = enabled; }
    void LogEvent(const std::string& name, const Services::AnalyticsParameters& parameters) override;

private:
    std::atomic<bool> collecting = false;
    JsonLinesFile file{"product"};
};

}  // namespace StandIns
