#pragma once

#include <memory>
#include <string>

#include "engine/core/global.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"

namespace Mosaiq {

/// What the gameplay scene is to play. A level start resets it and fills in its mode's fields.
struct GameplayInputTransporter {
    Mosaiq::ModePlay ModePlay = Mosaiq::ModePlay::None;
    bool HasTutorial = false;
    bool IsBinocularClicked = false;
    bool IsHard = false;
    std::shared_ptr<NormalLevelSaveData> CurNormalLevel;
    std::shared_ptr<DailyChallengeSaveData> CurChallengeLevel;
    std::shared_ptr<PieceItemSaveData> CurPictureLevel;
    std::shared_ptr<MedalLevelSaveData> CurMedalLevel;
    /// A map's id; empty unless this is a preview.
    std::string PreviewGameplayMap;
    /// Of the previewed map. It outlasts a reset.
    std::string MapName;

    static GameplayInputTransporter& Current() { return Engine::Global<GameplayInputTransporter>(); }
    /// Returns `Current()`, ready to be filled.
    static GameplayInputTransporter& Reset();

    /// The mode's record when its stickers are dragged: null in a challenge and a preview.
    std::shared_ptr<LevelRecord> CurLevel() const;
    /// The same, and the day of a challenge.
    std::shared_ptr<PlayRecord> CurRecord() const;
};

}  // namespace Mosaiq
