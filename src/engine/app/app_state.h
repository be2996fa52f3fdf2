#pragma once

#include <mutex>
#include <optional>
#include <string>

namespace Engine::Internal {

/// What `Application` and `App` share.
struct AppState {
    // Set before the game starts.
    std::string version;
    std::string deviceId;

    bool needsRedraw = true;

    std::mutex quitMutex;
    bool wantsToQuit = false;
    std::optional<std::string> failure;
};

}  // namespace Engine::Internal
