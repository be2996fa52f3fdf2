/*
 * Turns the engine's clocks into plain numbers, and dates into text and back. Wall time and uptime
 * count from different zero points, so values of the two must not be compared.
 */
#include "sdk/core/v_time.h"

#include "engine/core/time.h"
#include "sdk/core/exceptions.h"

namespace Vantor::VTime {

using Engine::DateTime;

constexpr std::int64_t kNanosecondsPerTick = 100;

std::int64_t CurrentTimeMillis() {
    return (Engine::Time::UtcNow() - DateTime::UnixEpoch()).ticks / Engine::TimeSpan::kTicksPerMillisecond;
}

std::int64_t CurrentTimeSec() {
    // Drops the fraction: 1999 ms gives 1.
    return CurrentTimeMillis() / 1000;
}

std::int64_t NanoTime() {
    return Engine::Time::Uptime().ticks * kNanosecondsPerTick;
}

std::int64_t NanoTimeAfter(Engine::TimeSpan span) {
    // A span of 1 ms is 10,000 ticks and adds 1,000,000 ns.
    return NanoTime() + span.ticks * kNanosecondsPerTick;
}

std::int64_t NanoTimeSec() {
    return NanoTime() / (Engine::TimeSpan::kTicksPerSecond * kNanosecondsPerTick);
}

std::string DateToString(DateTime date) {
    return date.Format("yyyy-MM-dd");
}

DateTime StringToDate(const std::string& text) {
    // The text is tried as it stands first; a bare date can then still parse with midnight
    // appended.
    for (const char* timeOfDay : {"", "T00:00:00"}) {
        if (const auto date = DateTime::Parse(text + timeOfDay)) return *date;
    }
    throw VSdkException("Not a date: " + text);
}

}  // namespace Vantor::VTime
