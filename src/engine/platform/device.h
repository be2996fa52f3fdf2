#pragma once

#include <string>

#include "engine/core/date_time.h"

namespace Engine {

struct DeviceInfo {
    std::string name;
    std::string model;
    std::string operatingSystem;
    /// In English: "English", "French".
    std::string language = "English";
    int processorCount = 1;
    int memoryMegabytes = 0;
};

/// The machine the game runs on. `UtcNow`, `Uptime` and `IsOnline` are called from any thread.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& Info() const = 0;
    /// The wall clock, which the player can set.
    virtual DateTime UtcNow() const = 0;
    /// Since some moment before the game started. It only runs forwards, whatever is done to the wall clock.
    virtual TimeSpan Uptime() const = 0;
    virtual bool IsOnline() const = 0;
    /// Hands the address to the system's browser or store; false when that fails.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace Engine
