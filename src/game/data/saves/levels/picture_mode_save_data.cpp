/*
 * Keeps the progress of the big picture, whose ordinary pieces sit in a record list while the big
 * piece has a record of its own. A load first builds fresh records from the designer data, then
 * reads the stored state over them. `InitData` attaches the current designer data and looks for
 * pieces that can open. The pieces have no save file themselves, so every save goes through the
 * picture mode's module.
 */
#include "game/data/saves/levels/picture_mode_save_data.h"

#include "game/data/analytics/mq_tracking.h"
#include "game/data/configs/data_configs.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {

int PieceItemSaveData::MapIndex() const {
    return Saved<PictureModeSaveData>().CurPicture()->GetIndex(*this);
}

std::string PieceItemSaveData::Mode() const {
    return ModeWord::kPicture;
}

SaveModule& PieceItemSaveData::Module() const {
    return Saved<PictureModeSaveData>();
}

void PieceItemSaveData::ClaimCompletion(bool replay) const {
    if (!replay) Config().ClaimCompleteRewards();
}

PictureItemSaveData::PictureItemSaveData(const PictureItemConfigData& config) : config(&config) {
    ps.Create(config.Pieces);
}

void PictureItemSaveData::SetConfig(const PictureItemConfigData& value) {
    config = &value;
    // `Config()` throws until a config is set, and the big piece is outside the list, so it needs
    // its own call.
    ps.Attach(value.Pieces);
    bp->SetConfig(value.BigPiece);
}

int PictureItemSaveData::GetIndex(const PieceItemSaveData& piece) const {
    const int index = ps.IndexOf(piece);
    // The big piece is not in the list, so its -1 becomes the count of the others: with 9 pieces
    // at 0 to 8, it gets 9.
    return index >= 0 ? index : static_cast<int>(Pieces().size());
}

void PictureItemSaveData::CheckUnlock(bool mustSave) {
    if (!bp->IsLocked()) return;
    bool changed = false;
    // `|=` does not short-circuit, so the later pieces are still checked after one has opened.
    for (const auto& piece : Pieces()) changed |= piece->CheckUnlock();
    // A null result means that no piece is locked, which is also so for an empty list.
    if (!ps.Find(&PieceItemSaveData::IsLocked)) {
        MQTracking::LogLevelUnlock(GetIndex(*bp), bp->Mode());
        bp->SetState(LevelState::Unlocked);
        changed = true;
    }
    if (changed && mustSave) SaveData();
}

void PictureItemSaveData::CheatUnlockAll() {
    for (const auto& piece : Pieces()) {
        for (const int id : piece->Config().NeedStickers)
            Inventory::ItemInventoryController::Instance().Add(id, 1, "cheat");
        if (piece->IsLocked()) piece->SetState(LevelState::Unlocked);
    }
    // No piece is locked now, so this opens the big piece too.
    CheckUnlock(false);
}

void PictureItemSaveData::SaveData() {
    Saved<PictureModeSaveData>().SaveData();
}

void PictureItemSaveData::Read(const JsonReader& in) {
    ps.Read(in, "ps", config->Pieces, "PictureModeSaveData Validate: Number of PieceSave > Number of PieceConfig");
    in.ReadRecord(
        "bp", [this](const JsonReader& record) { bp->Read(record); },
        [this] { bp = std::make_shared<PieceItemSaveData>(); });
}

void PictureItemSaveData::Write(const JsonWriter& out) const {
    ps.Write(out, "ps");
    bp->Write(out.Object("bp"));
}

void PictureModeSaveData::CheatUnlockAll() {
    cp->CheatUnlockAll();
    SaveData();
}

void PictureModeSaveData::CreateData() {
    cp = std::make_shared<PictureItemSaveData>(DataConfigs::PictureModeConfigData()->Picture);
}

void PictureModeSaveData::InitData() {
    cp->SetConfig(DataConfigs::PictureModeConfigData()->Picture);
    cp->CheckUnlock(false);
}

void PictureModeSaveData::Read(const JsonReader& in) {
    if (!in.Has("cp")) Engine::Log::Info("????????");
    // The new picture holds the config that its `Read` needs to size the piece list.
    CreateData();
    in.Salvage([&] { cp->Read(in.Object("cp")); });
}

}  // namespace Mosaiq
