#pragma once

#include <cstdint>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/global.h"

namespace Vantor {

/// Filled before any worker runs; from then on any thread may read it.
struct VDeviceInfo {
    static constexpr const char* FirstLoginDateKey = "FIRST_DATE";
    static constexpr const char* FirstLoginMillisKey = "CREATE_DATE";

    std::string GameId;
    std::string GameName;
    std::string Platform = "android";
    std::string AppVersion;
    std::string SdkCoreVersion = "2.2.4";
    std::string DeviceName;
    std::string DeviceId;
    /// The first start of this installation, in local time and in Unix milliseconds.
    Engine::DateTime FirstLogInDateTime;
    std::int64_t FirstLogInMillis = 0;

    static VDeviceInfo& Current() { return Engine::Global<VDeviceInfo>(); }
    static void OnStart();
    static std::string GetDeviceId();
};

}  // namespace Vantor
