#pragma once

#include "engine/core/date_time.h"
#include "engine/core/time.h"

namespace Mosaiq {

/// The furthest ahead of now that a feature which resets daily sets its next reset: a day, and the hour that the
/// clocks may go back on the way. It holds in whichever zone the device has moved to since.
inline Engine::DateTime LatestResetMoment() {
    return Engine::Time::UtcNow() + Engine::TimeSpan::FromHours(24 + 1);
}

}  // namespace Mosaiq
