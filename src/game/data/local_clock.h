#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"

namespace Mosaiq::LocalClock {

/// Reads a 12-hour time, "7:00 AM", alike in every locale. Both "0:01 AM" and "12:01 AM" are a minute past midnight.
std::optional<Engine::TimeSpan> ParseTimeOfDay(std::string_view text);
/// The first moment after now at which the clock shows this 12-hour time.
Engine::DateTime NextResetMoment(std::string_view resetTime);
/// The time that will really pass, also when the clocks change on the way; negative once the moment is over.
Engine::TimeSpan TimeUntil(Engine::DateTime moment);

}  // namespace Mosaiq::LocalClock
