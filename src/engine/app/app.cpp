/*
 * Gives the game a thin view of the running application: reads go to `AppState` or the platform,
 * and quitting only sets a flag.
 */
#include "engine/app/app.h"

#include "engine/app/app_state.h"
#include "engine/platform/platform.h"

namespace Engine::App {

using Internal::AppState;

const std::string& Version() {
    // Read without a lock, since it is set before the game starts.
    return Global<AppState>().version;
}

const DeviceInfo& Device() {
    return Platform::Current().device->Info();
}

const std::string& DeviceId() {
    return Global<AppState>().deviceId;
}

const std::filesystem::path& DataFolder() {
    return Platform::Current().dataFolder;
}

bool IsOnline() {
    return Platform::Current().device->IsOnline();
}

bool OpenUrl(const std::string& url) {
    return Platform::Current().device->OpenUrl(url);
}

void Quit() {
    auto& state = Global<AppState>();
    // Any thread may ask to quit, so the flag is guarded.
    const std::scoped_lock lock(state.quitMutex);
    state.wantsToQuit = true;
}

void Fail(std::string reason) {
    auto& state = Global<AppState>();
    const std::scoped_lock lock(state.quitMutex);
    state.wantsToQuit = true;
    // Later failures only follow from the first.
    if (!state.failure) state.failure = std::move(reason);
}

}  // namespace Engine::App
