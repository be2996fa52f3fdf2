#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "engine/platform/device.h"

namespace Drive {

/// The same device on every machine, with clocks that move only when they are told to.
class VirtualDevice : public Engine::Device {
public:
    std::atomic<bool> online = true;
    /// Nothing is really opened.
    std::vector<std::string> openedUrls;

    /// Sets the wall clock, as a player can.
    void SetNow(Engine::DateTime now) { utcTicks = now.ToUtc().Ticks(); }
    /// Lets time pass: both clocks move.
    void Advance(Engine::TimeSpan span) {
        SetNow(UtcNow() + span);
        upTicks += span.ticks;
    }

    const Engine::DeviceInfo& Info() const override { return info; }
    Engine::DateTime UtcNow() const override { return Engine::DateTime(utcTicks, Engine::DateTimeKind::Utc); }
    Engine::TimeSpan Uptime() const override { return {upTicks}; }
    bool IsOnline() const override { return online; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return true;
    }

private:
    Engine::DeviceInfo info{.name = "Driver",
                            .model = "Virtual phone",
                            .operatingSystem = "Virtual OS",
                            .processorCount = 4,
                            .memoryMegabytes = 4096};
    std::atomic<std::int64_t> utcTicks = 0;
    std::atomic<std::int64_t> upTicks = 0;
};

}  // namespace Drive
