#pragma once

#include <optional>
#include <string>

namespace Services {

/// What the mediation knows of one ad.
struct AdReport {
    std::string auctionId;
    /// The ad's format.
    std::string adUnit;
    std::string country;
    std::string ab;
    std::string segmentName;
    /// The network that served the ad.
    std::string adNetwork;
    std::string instanceName;
    /// That network's own ad unit.
    std::string instanceId;
    std::optional<double> revenue;
    std::string precision;
    std::optional<double> lifetimeRevenue;
    std::string encryptedCPM;
};

/// What it knows once the ad has been seen.
struct ImpressionReport : AdReport {
    std::string placement;
    std::optional<int> conversionValue;
    /// The whole report as text.
    std::string allData;
};

}  // namespace Services
