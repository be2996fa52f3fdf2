/*
 * Opens album levels once their configs report them unlocked, and keeps the flag for the hint that
 * follows. Each level reaches the module through `Saved`, both for its position and for saving.
 * `InitData` runs the check, and one save covers all the levels it opened.
 */
#include "game/data/saves/levels/album_mode_save_data.h"

#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"

namespace Mosaiq {

int AlbumLevelSaveData::MapIndex() const {
    return Saved<AlbumModeSaveData>().GetIndex(*this);
}

std::string AlbumLevelSaveData::Mode() const {
    return ModeWord::kAlbum;
}

SaveModule& AlbumLevelSaveData::Module() const {
    return Saved<AlbumModeSaveData>();
}

void AlbumLevelSaveData::LogCheckpoint() const {
    MQTracking::LogCheckpointMapAlbum(MapIndex());
}

AlbumModeSaveData::AlbumModeSaveData()
    : LevelListModule(KEY, "AlbumModeSaveData Validate: Number of LevelSave > Number of LevelConfig") {}

void AlbumModeSaveData::CheckUnlock() {
    bool changed = false;
    // `|=` does not short-circuit, so the remaining levels are still checked after one has opened.
    for (const auto& level : Levels()) changed |= level->CheckUnlock();
    if (!changed) return;
    nst = true;
    SaveData();
}

void AlbumModeSaveData::CheatUnlockAll() {
    for (const auto& level : Levels()) {
        // Completed and replaying levels keep their state here, and neither the hint nor an unlock
        // event is triggered.
        if (level->IsLocked() && level->Config().IsReleased()) level->SetState(LevelState::Unlocked);
    }
    SaveData();
}

void AlbumModeSaveData::CreateData() {
    LevelListModule::CreateData();
    nst = false;
}

void AlbumModeSaveData::InitData() {
    LevelListModule::InitData();
    // The check reads each level's config, so it has to follow the attaching.
    CheckUnlock();
}

const AlbumModeSaveData::Configs& AlbumModeSaveData::LevelConfigs() const {
    return DataConfigs::AlbumModeConfigData()->Levels;
}

void AlbumModeSaveData::Read(const JsonReader& in) {
    LevelListModule::Read(in);
    in.ReadIfPresent("nst", nst);
}

void AlbumModeSaveData::Write(const JsonWriter& out) const {
    LevelListModule::Write(out);
    out.Write("nst", nst);
}

}  // namespace Mosaiq
