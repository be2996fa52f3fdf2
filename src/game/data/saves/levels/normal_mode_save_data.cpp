/*
 * Runs two separate lists of levels, normal and hard, in one module. A level stores no mark of its
 * list but finds it by lookup. Completing a level opens the next one in the same list, if that one
 * waits for progress, and the module saves both lists together.
 */
#include "game/data/saves/levels/normal_mode_save_data.h"

#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"

namespace Mosaiq {

bool NormalLevelSaveData::IsHardMode() const {
    return Saved<NormalModeSaveData>().GetIndex(*this, true) >= 0;
}

int NormalLevelSaveData::MapIndex() const {
    return Saved<NormalModeSaveData>().GetIndex(*this, IsHardMode());
}

std::string NormalLevelSaveData::Mode() const {
    return IsHardMode() ? ModeWord::kHard : ModeWord::kNormal;
}

std::shared_ptr<NormalLevelSaveData> NormalLevelSaveData::CompleteLevel() {
    // Has to be read first, because completing changes the state. A replay returns null, so the
    // next level is offered only once.
    const bool firstTime = State() == LevelState::Unlocked;
    LevelRecord::CompleteLevel();
    return firstTime ? NextByProgress() : nullptr;
}

SaveModule& NormalLevelSaveData::Module() const {
    return Saved<NormalModeSaveData>();
}

void NormalLevelSaveData::UnlockNext() {
    // `UnlockLevel` does not save; `LevelRecord::CompleteLevel` does so right after this step. On
    // a replay, a next level that is already open is left alone.
    if (const auto next = NextByProgress()) next->UnlockLevel();
}

void NormalLevelSaveData::ClaimCompletion(bool /*replay*/) const {
    Config().ClaimStampRewards();
}

void NormalLevelSaveData::LogCheckpoint() const {
    IsHardMode() ? MQTracking::LogCheckpointMapHard(MapIndex()) : MQTracking::LogCheckpointMapNormal(MapIndex());
}

std::shared_ptr<NormalLevelSaveData> NormalLevelSaveData::NextByProgress() const {
    return Saved<NormalModeSaveData>().GetNextLevel(*this, UnlockType::PreCompleted);
}

std::shared_ptr<NormalLevelSaveData> NormalModeSaveData::GetNextLevel(const NormalLevelSaveData& level,
                                                                      UnlockType unlockType) const {
    // A level that is not among the normal ones is looked for among the hard ones.
    const List& list = ListOf(nls.IndexOf(level) < 0);
    const int index = list.IndexOf(level);
    // In a list of 10, index 9 has no successor, so the last normal level never leads into the
    // hard list.
    if (index < 0 || index + 1 == std::ssize(list.All())) return nullptr;
    const auto& next = list.All()[index + 1];
    // Only the direct neighbour counts; one of another type ends the search.
    return next->Config().UnlockType == unlockType ? next : nullptr;
}

void NormalModeSaveData::CheatUnlockAll() {
    nls.ForceUnlockReleased();
    hls.ForceUnlockReleased();
    SaveData();
}

void NormalModeSaveData::CreateData() {
    nls.Create(DataConfigs::NormalMapConfigData()->NormalLevels);
    hls.Create(DataConfigs::NormalMapConfigData()->HardLevels);
}

void NormalModeSaveData::InitData() {
    nls.Attach(DataConfigs::NormalMapConfigData()->NormalLevels);
    hls.Attach(DataConfigs::NormalMapConfigData()->HardLevels);
}

void NormalModeSaveData::Read(const JsonReader& in) {
    nls.Read(in, "nls", DataConfigs::NormalMapConfigData()->NormalLevels,
             "NormalMapSaveData Validate Normal: Number of LevelSave > Number of StickerConfig");
    hls.Read(in, "hls", DataConfigs::NormalMapConfigData()->HardLevels,
             "NormalMapSaveData Validate Hard: Number of LevelSave > Number of StickerConfig");
}

void NormalModeSaveData::Write(const JsonWriter& out) const {
    nls.Write(out, "nls");
    hls.Write(out, "hls");
}

}  // namespace Mosaiq
