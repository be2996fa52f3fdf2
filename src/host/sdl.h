#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Surface;

namespace Host {

/// Throws "WHAT: " and SDL's last error.
[[noreturn]] void ThrowSdlError(const std::string& what);

/// Keeps one of SDL's subsystems started.
class SdlSubsystem {
public:
    /// Throws `failure` with SDL's reason.
    SdlSubsystem(std::uint32_t flag, const std::string& failure);
    ~SdlSubsystem();
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

private:
    std::uint32_t flag;
};

/// Owns what a C library has made and must free.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

Owned<SDL_Surface> Own(SDL_Surface* surface);

}  // namespace Host
