#pragma once

#include <cstdint>
#include <utility>

#include "engine/core/time.h"

namespace Mosaiq {

/// Lets the first of a frame's requests through, so that several buttons clicked at once are heard and felt once.
class OncePerFrame {
public:
    bool Take() { return std::exchange(frame, Engine::Time::FrameCount()) != Engine::Time::FrameCount(); }

private:
    std::int64_t frame = -1;
};

}  // namespace Mosaiq
