#pragma once

#include <filesystem>

#include "engine/platform/device.h"

namespace Host {

class DesktopDevice : public Engine::Device {
public:
    explicit DesktopDevice(bool online);

    const Engine::DeviceInfo& Info() const override { return info; }
    Engine::DateTime UtcNow() const override;
    Engine::TimeSpan Uptime() const override;
    bool IsOnline() const override { return online; }
    /// Web addresses only: the desktop's opener would also start a program for a path.
    bool OpenUrl(const std::string& url) override;

private:
    Engine::DeviceInfo info;
    bool online;
};

/// Where the user's programs keep their data, with our name added. Throws when there is no home folder.
std::filesystem::path UserDataFolder();
std::filesystem::path UserPicturesFolder();
std::filesystem::path ExecutableFolder();

}  // namespace Host
