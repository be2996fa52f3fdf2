/*
 * Decides at start-up whether a new calendar day has begun since the last start, and asks for a
 * retention record if so. Init runs the check against the stored date and then overwrites that
 * date with the current time.
 */
#include "sdk/analytics/counters/retention_counter.h"

#include <algorithm>

#include "engine/core/time.h"
#include "sdk/analytics/message_sender.h"
#include "sdk/analytics/messages/plain_logs.h"
#include "sdk/core/v_time.h"
#include "sdk/storage/player_params.h"
#include "sdk/storage/v_data.h"

namespace Vantor {
namespace {

using Engine::DateTime;

constexpr const char* kLatestDateKey = "LATEST_DATE";

int CalendarDaysSince(DateTime then) {
    // Compares dates without their times: from 23:50 to 00:10 the next morning is 1 day.
    return (Engine::Time::Now().Date() - then.Date()).Days();
}

}  // namespace

DateTime RetentionCounter::FirstLoginDate() {
    return PlayerParams::FirstLoginDate();
}

int RetentionCounter::Retention() {
    // A device clock set back before the first login would give a negative number.
    return std::max(0, CalendarDaysSince(FirstLoginDate()));
}

bool RetentionCounter::RetentionChanged() {
    return CalendarDaysSince(VData::Instance().GetOrDefault(kLatestDateKey, FirstLoginDate())) > 0;
}

void RetentionCounter::Refresh() {
    bool due = false;
    VData::Instance().Compute<DateTime>(kLatestDateKey, [&](std::optional<DateTime> latest) {
        // With no stored date, the very first start, a record is due although no day has passed.
        due = !latest || RetentionChanged();
        return latest.value_or(FirstLoginDate());
    });
    if (!due) return;
    MessageSender::Instance().EnqueueOnceStarted(
        [now = VTime::CurrentTimeMillis()] { return DwhRetentionLog(Retention(), FirstLoginDate(), now).Wrap(); });
}

Steps RetentionCounter::Init() {
    // Must come before the save: once today's date is stored, RetentionChanged is false and no
    // record would be due.
    Refresh();
    VData::Instance().Save(kLatestDateKey, Engine::Time::Now());
    co_yield nullptr;
}

}  // namespace Vantor
