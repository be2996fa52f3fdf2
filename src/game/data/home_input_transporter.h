#pragma once

#include <memory>

#include "engine/core/global.h"
#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"

namespace Mosaiq {

/// Where the player comes home from, and so which tab opens and where its list stands.
struct HomeInputTransporter {
    ModePlay PreModePlay = ModePlay::None;
    std::shared_ptr<NormalLevelSaveData> ScrollToNormalLevel;
    std::shared_ptr<AlbumLevelSaveData> ScrollToAlbumLevel;
    std::shared_ptr<MedalLevelSaveData> ScrollToMedalLevel;

    static HomeInputTransporter& Current() { return Engine::Global<HomeInputTransporter>(); }
    /// Returns `Current()`, ready to be filled.
    static HomeInputTransporter& Reset() { return Current() = {}; }
};

}  // namespace Mosaiq
