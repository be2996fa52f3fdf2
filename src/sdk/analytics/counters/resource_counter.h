#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "sdk/analytics/analytic_enums.h"
#include "sdk/core/v_singleton.h"

namespace Vantor {

/// One kind of flow.
struct ResourceInfo {
    FlowType flowType;
    std::string ItemType;
    std::string ItemId;
    std::string Currency;

    auto operator<=>(const ResourceInfo&) const = default;
};

/// Sums flows by kind, and queues one record for each kind every few seconds and when the game stops. Any thread.
class ResourceCounter : public VSingleton<ResourceCounter> {
public:
    ResourceCounter();

    void Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                   const std::string& currency, std::int64_t amount);
    void FlushCountMap();

private:
    /// Held through a whole flush, so that a stop never finds a sum that is neither here nor in the queue.
    std::mutex mutex;
    std::map<ResourceInfo, std::int64_t> countMap;
};

}  // namespace Vantor
