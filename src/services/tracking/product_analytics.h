#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

using AnalyticsParameters = std::vector<AnalyticsParameter>;

enum class DependencyStatus { Available, Unavailable };

constexpr std::string_view ToString(DependencyStatus status) {
    return status == DependencyStatus::Available ? "Available" : "Unavailable";
}

/// Collects what players do in the game. Any thread.
class ProductAnalytics {
public:
    virtual ~ProductAnalytics() = default;

    /// Returns at once; `done` runs on a worker thread.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

}  // namespace Services
