#pragma once

#include "game/data/saves/levels/level_list.h"

namespace Mosaiq {

class AlbumLevelSaveData final : public Configured<AlbumLevelConfigData, StampLevelRecord> {
public:
    int MapIndex() const override;
    std::string Mode() const override;

private:
    SaveModule& Module() const override;
    void LogCheckpoint() const override;
};

/// Album levels open at the first start after their stickers were collected.
class AlbumModeSaveData final : public LevelListModule<AlbumLevelSaveData> {
public:
    static constexpr auto KEY = "AlbumModeSaveData";

    AlbumModeSaveData();

    /// A level has opened, so the album's hint is due.
    bool NeedShowTutorial() const { return nst; }
    void SetNeedShowTutorial(bool value) { nst = value; }
    void CheckUnlock();
    void CheatUnlockAll();

    void CreateData() override;
    void InitData() override;

private:
    const Configs& LevelConfigs() const override;
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    bool nst = false;
};

}  // namespace Mosaiq
