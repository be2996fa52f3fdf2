#pragma once

#include "game/data/saves/levels/level_list.h"

namespace Mosaiq {

class ExclusiveLevelSaveData final : public Configured<ExclusiveLevelConfigData, UnlockableLevelRecord> {
public:
    int MapIndex() const override;
    std::string Mode() const override;

    /// Pays for the chest. The caller then draws its prize with `UnlockRandomLevel`.
    ErrorCode BuyRandom(const std::string& source) const;

private:
    SaveModule& Module() const override;
    std::string LevelEventMode() const override;
    void LogCheckpoint() const override;
};

class ExclusiveModeSaveData final : public LevelListModule<ExclusiveLevelSaveData> {
public:
    static constexpr auto KEY = "ExclusiveModeSaveData";

    ExclusiveModeSaveData();

    bool CanUnlockRandomLevel() const { return !CanUnlockLevels().empty(); }
    /// Null when the chest has nothing left to give.
    std::shared_ptr<ExclusiveLevelSaveData> UnlockRandomLevel();
    void CheatUnlockAll();

private:
    const Configs& LevelConfigs() const override;
    std::vector<std::shared_ptr<ExclusiveLevelSaveData>> CanUnlockLevels() const;
};

}  // namespace Mosaiq
