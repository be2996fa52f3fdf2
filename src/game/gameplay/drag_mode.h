#pragma once

#include "game/data/game_enums.h"

namespace Mosaiq {

/// Whether pieces are dragged onto slots in this mode.
constexpr bool IsDragMode(ModePlay mode) {
    return mode == ModePlay::Normal || mode == ModePlay::Picture || mode == ModePlay::Medal;
}

}  // namespace Mosaiq
