/*
 * Runs the levels that a paid random draw can open. Payment and prize are separate steps:
 * `BuyRandom` only pays, and `UnlockRandomLevel` then picks among the locked levels of type
 * `Random`. The opened level saves the module itself.
 */
#include "game/data/saves/levels/exclusive_mode_save_data.h"

#include "base/helpers/random_helper.h"
#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"

namespace Mosaiq {

int ExclusiveLevelSaveData::MapIndex() const {
    return Saved<ExclusiveModeSaveData>().GetIndex(*this);
}

std::string ExclusiveLevelSaveData::Mode() const {
    return ModeWord::kExclusive;
}

SaveModule& ExclusiveLevelSaveData::Module() const {
    return Saved<ExclusiveModeSaveData>();
}

std::string ExclusiveLevelSaveData::LevelEventMode() const {
    // Unlock events therefore go out under the medal mode, although `Mode` gives the exclusive
    // one.
    return ModeWord::kMedal;
}

void ExclusiveLevelSaveData::LogCheckpoint() const {
    MQTracking::LogCheckpointMapExclusive(MapIndex());
}

ErrorCode ExclusiveLevelSaveData::BuyRandom(const std::string& source) const {
    return Pay(*Config().UnlockPrice, "unlock_random", source);
}

ExclusiveModeSaveData::ExclusiveModeSaveData()
    : LevelListModule(KEY, "ExclusiveModeSaveData Validate Normal: Number of LevelSave > Number of StickerConfig") {}

std::shared_ptr<ExclusiveLevelSaveData> ExclusiveModeSaveData::UnlockRandomLevel() {
    auto drawn = Zeltor::Base::Helper::RandomHelper::RandomInCollection(CanUnlockLevels());
    // An opened level is no longer locked, so it can't be drawn again while it stays open.
    if (drawn) drawn->ForceUnlockLevel(true);
    return drawn;
}

void ExclusiveModeSaveData::CheatUnlockAll() {
    ls.ForceUnlockReleased();
    SaveData();
}

const ExclusiveModeSaveData::Configs& ExclusiveModeSaveData::LevelConfigs() const {
    return DataConfigs::ExclusiveModeConfigData()->Levels;
}

std::vector<std::shared_ptr<ExclusiveLevelSaveData>> ExclusiveModeSaveData::CanUnlockLevels() const {
    // This copies the list of pointers, so erasing leaves the module's own list whole, while the
    // candidates are still the real records.
    auto candidates = Levels();
    std::erase_if(candidates, [](const auto& level) {
        return !level->IsLocked() || level->Config().UnlockType != UnlockType::Random;
    });
    return candidates;
}

}  // namespace Mosaiq
