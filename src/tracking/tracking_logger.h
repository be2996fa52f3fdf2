/*
 * Passes the trackers' lines to the engine's log as information.
 */
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace Zeltor::Tracking::TrackingLogger {

inline void Log(std::string_view log) {
    Engine::Log::Info(log);
}

}  // namespace Zeltor::Tracking::TrackingLogger
