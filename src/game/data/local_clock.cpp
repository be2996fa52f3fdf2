/*
 * Turns a 12-hour time text into the next moment it comes round, and measures the real time left
 * until a moment.
 */
#include "game/data/local_clock.h"

#include "engine/core/strings.h"
#include "engine/core/time.h"

namespace Mosaiq::LocalClock {

using Engine::DateTime;
using Engine::TimeSpan;

std::optional<TimeSpan> ParseTimeOfDay(std::string_view text) {
    using namespace Engine::Strings;
    const bool afternoon = text.ends_with(" PM");
    if (!afternoon && !text.ends_with(" AM")) return std::nullopt;
    const auto parts = Split(text.substr(0, text.rfind(' ')), ":");
    if (parts.size() != 2) return std::nullopt;

    const auto hour = Parse<unsigned>(parts[0]);
    const auto minute = Parse<unsigned>(parts[1]);
    if (!hour || !minute || *hour > 12 || *minute > 59) return std::nullopt;
    // The remainder turns hour 12 into 0 before the afternoon is added: 12 AM gives 0, 12 PM gives
    // 12 and 7 PM gives 19.
    return TimeSpan::FromHours(*hour % 12 + (afternoon ? 12 : 0)) + TimeSpan::FromMinutes(*minute);
}

DateTime NextResetMoment(std::string_view resetTime) {
    // `value()` throws if the text is no valid time, so the caller must pass one that parses.
    const DateTime today = Engine::Time::Now().Date() + ParseTimeOfDay(resetTime).value();
    // At the exact moment nothing is left, so the result is tomorrow's.
    return TimeUntil(today) > TimeSpan() ? today : today.AddDays(1);
}

TimeSpan TimeUntil(DateTime moment) {
    // A moment not marked as UTC is taken as local, with the offset that holds at that moment. For
    // 07:00 at +2 hours, when it is 04:00 UTC, 3 hours less 2 leave 1.
    const TimeSpan offset = moment.Kind() == Engine::DateTimeKind::Utc ? TimeSpan() : moment.LocalOffset();
    return moment - Engine::Time::UtcNow() - offset;
}

}  // namespace Mosaiq::LocalClock
