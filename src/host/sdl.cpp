/*
 * Turns SDL's failures into exceptions and ties its subsystems and surfaces to C++ lifetimes.
 */
#include "host/sdl.h"

#include <stdexcept>

#include <SDL.h>

namespace Host {

void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SdlSubsystem::SdlSubsystem(std::uint32_t flag, const std::string& failure) : flag(flag) {
    // A throw here skips the destructor, so a failed start isn't followed by a quit.
    if (SDL_InitSubSystem(flag) != 0) ThrowSdlError(failure);
}

SdlSubsystem::~SdlSubsystem() {
    SDL_QuitSubSystem(flag);
}

Owned<SDL_Surface> Own(SDL_Surface* surface) {
    return {surface, SDL_FreeSurface};
}

}  // namespace Host
