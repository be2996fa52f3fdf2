#pragma once

#include <memory>

#include "game/data/gameplay_input_transporter.h"

/// Every way into the gameplay scene. Each fills the hand-over record, reports the start and asks for the scene.
namespace Mosaiq::LevelStarts {

/// Which of the saved lesson flags a normal level is handed.
enum class Lessons {
    /// Going on from the level before.
    None,
    /// From a list: the drag tutorial, while it is pending.
    Drag,
    /// The first launch: that, and whether the glass has been used.
    DragAndGlass,
};

/// A hard level too.
void Normal(std::shared_ptr<NormalLevelSaveData> level, Lessons lessons);
void Medal(std::shared_ptr<MedalLevelSaveData> level);
/// With none of its stickers placed.
void Picture(std::shared_ptr<PieceItemSaveData> piece);
void Challenge(std::shared_ptr<DailyChallengeSaveData> day);
/// Not reported.
void Preview(const MapConfigData& map);
/// For album and exclusive levels, which the gameplay scene has no record for: it will turn back home.
void WithoutRecord(const PlayRecord& level, ModePlay mode);

}  // namespace Mosaiq::LevelStarts
