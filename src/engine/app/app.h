#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/device.h"

/// What the game may know and ask of the running application. Any thread.
namespace Engine::App {

constexpr std::string_view kProductName = "Mosaiq";
constexpr std::string_view kIdentifier = "com.mosaiq.game";

/// "1.0.26".
const std::string& Version();
const DeviceInfo& Device();
/// Made at random on the first launch.
const std::string& DeviceId();
/// Where everything that the game saves goes.
const std::filesystem::path& DataFolder();
bool IsOnline();
bool OpenUrl(const std::string& url);

/// Ends the application after this frame.
void Quit();
/// Ends it too, with this line on standard error and a failing exit code.
void Fail(std::string reason);

}  // namespace Engine::App
