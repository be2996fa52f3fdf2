/*
 * Binds medal levels to their module, which gives them their index, configs and saving. Opening
 * and completing them is left to the shared level classes.
 */
#include "game/data/saves/levels/medal_mode_save_data.h"

#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"

namespace Mosaiq {

int MedalLevelSaveData::MapIndex() const {
    return Saved<MedalModeSaveData>().GetIndex(*this);
}

std::string MedalLevelSaveData::Mode() const {
    return ModeWord::kMedal;
}

SaveModule& MedalLevelSaveData::Module() const {
    return Saved<MedalModeSaveData>();
}

void MedalLevelSaveData::LogCheckpoint() const {
    // The dashboards count medal maps among the exclusive ones.
    MQTracking::LogCheckpointMapExclusive(MapIndex());
}

MedalModeSaveData::MedalModeSaveData()
    : LevelListModule(KEY, "MedalModeConfigData Validate Normal: Number of LevelSave > Number of StickerConfig") {}

void MedalModeSaveData::CheatUnlockAll() {
    // Each level is opened without saving, so the single save below stores them all.
    ls.ForceUnlockReleased();
    SaveData();
}

const MedalModeSaveData::Configs& MedalModeSaveData::LevelConfigs() const {
    return DataConfigs::MedalModeConfigData()->Levels;
}

}  // namespace Mosaiq
