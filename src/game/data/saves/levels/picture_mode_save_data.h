#pragma once

#include "game/data/configs/mode_configs.h"
#include "game/data/saves/levels/level_record.h"

namespace Mosaiq {

/// Only its state is saved: its stickers last for one play.
class PieceItemSaveData final : public Configured<PieceItemConfigData, StampLevelRecord> {
public:
    int MapIndex() const override;
    std::string Mode() const override;

    /// Before every play.
    void Play() { ClearStickers(); }

    void Read(const JsonReader& in) override { ReadState(in); }
    void Write(const JsonWriter& out) const override { WriteState(out); }

private:
    SaveModule& Module() const override;
    void ClaimCompletion(bool replay) const override;
};

/// The big picture. Its big piece opens once no other piece is locked.
class PictureItemSaveData {
public:
    /// With every piece locked.
    explicit PictureItemSaveData(const PictureItemConfigData& config);

    const PictureItemConfigData& Config() const { return *config; }
    void SetConfig(const PictureItemConfigData& value);
    const std::vector<std::shared_ptr<PieceItemSaveData>>& Pieces() const { return ps.All(); }
    const std::shared_ptr<PieceItemSaveData>& BigPiece() const { return bp; }
    /// The big piece comes after the others.
    int GetIndex(const PieceItemSaveData& piece) const;

    /// With `mustSave`, it saves when anything has opened.
    void CheckUnlock(bool mustSave);
    /// Also grants the pieces' stickers. It saves nothing.
    void CheatUnlockAll();
    static void SaveData();

    void Read(const JsonReader& in);
    void Write(const JsonWriter& out) const;

private:
    const PictureItemConfigData* config;
    RecordList<PieceItemSaveData> ps;
    std::shared_ptr<PieceItemSaveData> bp = std::make_shared<PieceItemSaveData>();
};

class PictureModeSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "PictureModeSaveData";

    PictureModeSaveData() : SaveModule(KEY) {}

    const std::shared_ptr<PictureItemSaveData>& CurPicture() const { return cp; }
    void CheckUnlock(bool mustSave) { cp->CheckUnlock(mustSave); }
    void CheatUnlockAll();

    void CreateData() override;
    void InitData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override { cp->Write(out.Object("cp")); }

    std::shared_ptr<PictureItemSaveData> cp;
};

}  // namespace Mosaiq
