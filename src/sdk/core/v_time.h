#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"

/// Any thread.
namespace Vantor::VTime {

/// Since the Unix epoch.
std::int64_t CurrentTimeMillis();
std::int64_t CurrentTimeSec();
/// What `CurrentTimeMillis` will be when this much time has passed.
std::int64_t MillisAfter(Engine::TimeSpan span);
/// Never runs backwards, whatever the player does to the clock.
std::int64_t NanoTime();

/// yyyy-MM-dd
std::string DateToString(Engine::DateTime date);
/// Reads a date with or without a time of day, and throws on anything else.
Engine::DateTime StringToDate(const std::string& text);

}  // namespace Vantor::VTime
