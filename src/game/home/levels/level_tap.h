#pragma once

#include <memory>
#include <string>

#include "engine/core/delegate.h"
#include "game/data/saves/levels/level_record.h"

namespace Mosaiq {

/// What a list brings to a tap on one of its levels.
struct LevelTap {
    /// Of a purchase, for the analytics.
    std::string source;
    Engine::Delegate<> play;
    /// After the level's lock has changed.
    Engine::Delegate<> redraw;
};

/// Reviews a completed level, plays an open one, and offers the way to open a locked one.
void TapLevel(const std::shared_ptr<UnlockableLevelRecord>& level, const LevelTap& tap);

}  // namespace Mosaiq
