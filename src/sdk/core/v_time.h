#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

/// Any thread.
namespace Vantor::VTime {

/// Since the Unix epoch.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// Never runs backwards, whatever the player does to the clock: what due times and durations are measured on.
std::int64_t NanoTime();
/// What `NanoTime` will be when this much time has passed.
std::int64_t NanoTimeAfter(Engine::TimeSpan span);
/// `NanoTime` in whole seconds.
std::int64_t NanoTimeSec();

/// yyyy-MM-dd
std::string DateToString(Engine::DateTime date);
/// Reads a date with or without a time of day, and throws on anything else.
Engine::DateTime StringToDate(const std::string& text);

}  // namespace Vantor::VTime
