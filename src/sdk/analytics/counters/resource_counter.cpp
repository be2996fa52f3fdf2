/*
 * Adds up resource flows in a map and turns each sum into one queued record. Summarize fills the
 * map; a timer and the sender's onBeforeSave event both empty it through FlushCountMap, under the
 * same mutex.
 */
#include "sdk/analytics/counters/resource_counter.h"

#include <utility>

#include "sdk/actions/chain_actions.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/core/v_time.h"

namespace Vantor {
namespace {

constexpr double kFlushSeconds = 5;

}  // namespace

ResourceCounter::ResourceCounter() {
    MessageSender::Instance().onBeforeSave.Add(this, &ResourceCounter::FlushCountMap);
    Schedule<ScheduleAction>(std::make_shared<WaitInit>([this] { FlushCountMap(); }),
                             Engine::TimeSpan::FromSeconds(kFlushSeconds));
}

void ResourceCounter::Summarize(FlowType flowType, const std::string& itemType, const std::string& itemId,
                                const std::string& currency, std::int64_t amount) {
    const std::scoped_lock lock(mutex);
    // A new kind starts at 0, so 50 and then 20 give 70. The flow type is part of the key, so
    // sources and sinks never offset each other.
    countMap[{flowType, itemType, itemId, currency}] += amount;
}

void ResourceCounter::FlushCountMap() {
    const std::scoped_lock lock(mutex);
    const std::int64_t now = VTime::CurrentTimeMillis();
    for (const auto& [kind, sum] : std::exchange(countMap, {})) {
        // Runs with the mutex held, so nothing called from here may come back into this class on
        // the same thread.
        MessageSender::Instance().Enqueue(
            DwhResourceLog(kind.flowType, kind.ItemType, kind.ItemId, kind.Currency, sum, now));
    }
}

}  // namespace Vantor
