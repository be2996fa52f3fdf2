#pragma once

#include "game/data/saves/levels/level_list.h"

namespace Mosaiq {

class NormalLevelSaveData final : public Configured<NormalLevelConfigData, UnlockableLevelRecord> {
public:
    bool IsHardMode() const;
    int MapIndex() const override;
    std::string Mode() const override;

    /// As for any level. A first completion also gives the next one, when that opens by progress.
    std::shared_ptr<NormalLevelSaveData> CompleteLevel();

private:
    SaveModule& Module() const override;
    void UnlockNext() override;
    void ClaimCompletion(bool replay) const override;
    void LogCheckpoint() const override;
    std::shared_ptr<NormalLevelSaveData> NextByProgress() const;
};

class NormalModeSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "NormalModeSaveData";
    using List = LevelList<NormalLevelSaveData>;

    NormalModeSaveData() : SaveModule(KEY) {}

    const List::Records& NormalLevels() const { return nls.All(); }
    const List::Records& HardLevels() const { return hls.All(); }
    List& ListOf(bool isHard) { return isHard ? hls : nls; }
    const List& ListOf(bool isHard) const { return isHard ? hls : nls; }

    /// -1 for a record that is not in that list.
    int GetIndex(const NormalLevelSaveData& level, bool isHard) const { return ListOf(isHard).IndexOf(level); }
    /// The level right after this one if it opens that way, or else null.
    std::shared_ptr<NormalLevelSaveData> GetNextLevel(const NormalLevelSaveData& level, UnlockType unlockType) const;
    std::shared_ptr<NormalLevelSaveData> GetDefaulLevel(bool isHard) const { return ListOf(isHard).DefaultLevel(); }
    void CheatUnlockAll();

    void CreateData() override;
    void InitData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    List nls;
    List hls;
};

}  // namespace Mosaiq
