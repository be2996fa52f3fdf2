/*
 * Declares the medal levels and their module, which add only identity, configs, checkpoint logging
 * and a bulk unlock to `UnlockableLevelRecord` and `LevelListModule`, where state, stickers and
 * storage are handled.
 */
#pragma once

#include "game/data/saves/levels/level_list.h"

namespace Mosaiq {

class MedalLevelSaveData final : public Configured<MedalLevelConfigData, UnlockableLevelRecord> {
public:
    int MapIndex() const override;
    std::string Mode() const override;

private:
    SaveModule& Module() const override;
    void LogCheckpoint() const override;
};

class MedalModeSaveData final : public LevelListModule<MedalLevelSaveData> {
public:
    static constexpr auto KEY = "MedalModeSaveData";

    MedalModeSaveData();
    void CheatUnlockAll();

private:
    const Configs& LevelConfigs() const override;
};

}  // namespace Mosaiq
