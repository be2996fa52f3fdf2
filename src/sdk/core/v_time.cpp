#include "sdk/core/v_time.h"

#include "engine/core/time.h"
#include "sdk/core/exceptions.h"

namespace Vantor::VTime {

using Engine::DateTime;

std::int64_t CurrentTimeMillis() {
    return (Engine::Time::UtcNow() - DateTime::UnixEpoch()).ticks / Engine::TimeSpan::kTicksPerMillisecond;
}

std::int64_t CurrentTimeSec() {
    return CurrentTimeMillis() / 1000;
}

std::int64_t MillisAfter(Engine::TimeSpan span) {
    return CurrentTimeMillis() + span.ticks / Engine::TimeSpan::kTicksPerMillisecond;
}

std::int64_t NanoTime() {
    constexpr int kNanosecondsPerTick = 100;
    return Engine::TimeSpan::FromSeconds(Engine::Time::RealSeconds()).ticks * kNanosecondsPerTick;
}

std::string DateToString(DateTime date) {
    return date.Format("yyyy-MM-dd");
}

DateTime StringToDate(const std::string& text) {
    for (const char* timeOfDay : {"", "T00:00:00"}) {
        if (const auto date = DateTime::Parse(text + timeOfDay)) return *date;
    }
    throw VSdkException("Not a date: " + text);
}

}  // namespace Vantor::VTime
