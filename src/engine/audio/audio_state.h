#pragma once

#include "engine/core/signal.h"

namespace Engine::Internal {

/// What every audio source follows.
struct AudioState {
    bool appPaused = false;
    /// Raised when that or a mixer's volume changes.
    Signal<> changed;
};

}  // namespace Engine::Internal
