/*
 * Describes a desktop machine to the engine, reads its clocks, opens links, and finds the folders
 * for data, pictures and the program itself. The description is gathered once in the constructor,
 * while both clocks are read at each call. The data and pictures folders are looked up through an
 * absolute path from the environment, or else from the home folder; the paths are returned without
 * creating anything.
 */
#include "host/desktop/desktop_device.h"

#include <sys/utsname.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "host/sdl.h"

namespace Host {
namespace {

std::string SystemLanguage() {
    const std::map<std::string, std::string> names{
        {"ar", "Arabic"},     {"de", "German"},  {"es", "Spanish"},    {"fr", "French"},
        {"id", "Indonesian"}, {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},
        {"nl", "Dutch"},      {"pl", "Polish"},  {"th", "Thai"},       {"pt", "Portuguese"},
        {"ru", "Russian"},    {"tr", "Turkish"}, {"vi", "Vietnamese"}, {"zh", "Chinese"}};
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    // The first preferred language decides, by its code without the country: Brazilian Portuguese
    // arrives as "pt". No list, an empty one or an unlisted code gives English.
    const auto found = preferred && preferred->language ? names.find(preferred->language) : names.end();
    return found == names.end() ? "English" : found->second;
}

/// Empty unless the variable holds an absolute path.
std::filesystem::path FolderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

std::filesystem::path HomeFolder() {
    std::filesystem::path home = FolderFromEnvironment("HOME");
    if (home.empty()) throw std::runtime_error("No home folder to keep the game's data in; give --data-dir");
    return home;
}

std::filesystem::path UserFolder(const char* variable, const char* belowHome) {
    const std::filesystem::path chosen = FolderFromEnvironment(variable);
    return chosen.empty() ? HomeFolder() / belowHome : chosen;
}

}  // namespace

DesktopDevice::DesktopDevice(bool online) : online(online) {
    // Zeroed, so the names are empty strings should uname fail.
    utsname system{};
    uname(&system);
    info = {.name = system.nodename,
            .model = fmt::format("Desktop {}", system.machine),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .language = SystemLanguage(),
            .processorCount = SDL_GetCPUCount(),
            .memoryMegabytes = SDL_GetSystemRAM()};
}

Engine::DateTime DesktopDevice::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Engine::TimeSpan::kTicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return Engine::DateTime::UnixEpoch() + Engine::TimeSpan{sinceEpoch.count()};
}

Engine::TimeSpan DesktopDevice::Uptime() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, Engine::TimeSpan::kTicksPerSecond>>;
    // The steady clock does not jump when the system time is changed, so the difference between
    // two readings holds.
    return {std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count()};
}

bool DesktopDevice::OpenUrl(const std::string& url) {
    // Other schemes are turned down before SDL sees them; SDL reports success as 0.
    return (url.starts_with("https://") || url.starts_with("http://")) && SDL_OpenURL(url.c_str()) == 0;
}

std::filesystem::path UserDataFolder() {
    return UserFolder("XDG_DATA_HOME", ".local/share") / "mosaiq";
}

std::filesystem::path UserPicturesFolder() {
    // Desktops name the folder in the user's language and note it here: XDG_PICTURES_DIR="$HOME/Bilder"
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    std::ifstream settings(UserFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        if (!line.starts_with(kKey)) continue;
        // For "$HOME/Bilder" the key takes 18 characters and the closing quote stands at index 30,
        // so 12 are kept.
        const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        // An absolute folder such as /data/Pictures replaces the home folder when joined, as
        // std::filesystem does for any absolute right side.
        return HomeFolder() / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
    }
    // Reached when the file is missing or does not name the folder.
    return HomeFolder() / "Pictures";
}

std::filesystem::path ExecutableFolder() {
    const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetBasePath(), SDL_free);
    if (!folder) ThrowSdlError("Cannot find the program's own folder");
    return folder.get();
}

}  // namespace Host
