/*
 * Appends analytics events to a local file, and drops those that come before collection is
 * enabled. The dependency check gives its answer through a worker.
 */
#include "standins/tracking/local_product_analytics.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/workers.h"

namespace StandIns {

using Services::DependencyStatus;

void LocalProductAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    const auto status = failCheck ? DependencyStatus::Unavailable : DependencyStatus::Available;
    Engine::Workers::Run(std::bind_front(std::move(done), status));
}

void LocalProductAnalytics::LogEvent(const std::string& name, const Services::AnalyticsParameters& parameters) {
    if (!collecting) return;
    auto values = Engine::Json::object();
    for (const auto& parameter : parameters) {
        // The visitor builds the JSON from whichever type the variant holds, so a value keeps its
        // type instead of becoming text.
        values[parameter.name] = std::visit([](const auto& value) { return Engine::Json(value); }, parameter.value);
    }
    // A full disk must not stop the move that is being reported.
    Engine::Guarded([&] { file.Append({{"event", name}, {"parameters", values}}); });
}

}  // namespace StandIns
