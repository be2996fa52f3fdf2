#pragma once

#include <optional>

#include "services/ads/second_ad_network.h"

namespace StandIns {

/// Serves no ads of its own, and keeps what it was last told.
class LocalSecondNetwork final : public Services::SecondAdNetwork {
public:
    std::optional<Services::DataProcessingOptions> told;

    void SetDataProcessingOptions(Services::DataProcessingOptions options) override { told = std::move(options); }
};

}  // namespace StandIns
