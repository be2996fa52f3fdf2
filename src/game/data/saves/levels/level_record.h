#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/data/saves/play_record.h"
#include "game/data/saves/record_list.h"
#include "game/data/saves/save_module.h"
#include "modules/scrollview/view_holder.h"

namespace Mosaiq {

/// The progress on a map whose stickers are dragged: a normal, medal, exclusive or album level, or a picture piece.
/// What changes it also saves its module, unless it says otherwise.
class LevelRecord : public PlayRecord, public Zeltor::OtherModules::ScrollView::IScrollViewItemModel {
public:
    virtual const LevelConfigData& Config() const = 0;
    const MapConfigData& Map() const final { return Config(); }
    void ClaimExtraRewards() const final { Config().ClaimExtraRewards(); }

    LevelState State() const { return s; }
    /// Neither saves nor reports.
    void SetState(LevelState state) { s = state; }
    bool IsLocked() const { return s == LevelState::Locked; }
    bool IsPlayable() const { return s == LevelState::Unlocked || s == LevelState::Replaying; }
    bool IsWon() const { return s == LevelState::Completed || s == LevelState::Replaying; }

    /// The filled slots, in the order in which they were filled.
    const std::vector<int>& CurStickerSaveDatas() const { return css; }
    int CollectedStickerNumber() const { return static_cast<int>(css.size()); }
    int CollectedGameplayStickerNumber() const { return CollectedStickerNumber(); }
    bool IsSticked(int index) const;
    /// Where `waitingStickers` holds a newly filled slot, it gets -1.
    void Stick(int index, std::span<int> waitingStickers = {});
    /// The lowest slot that is neither filled nor waiting, or -1.
    int GetWaitingStickerIndex(const std::vector<int>& waiting) const;
    /// `waiting`, topped up to `number` slots; nothing once every slot is filled.
    std::optional<std::vector<int>> GetWaitingStickers(std::vector<int> waiting, int number) const;

    void ReplayStickerLevel();
    /// Does nothing unless it is playable.
    void CompleteLevel();

    /// Forgets the stored slots that its map does not have.
    void DropUnknownSlots();
    virtual void Read(const JsonReader& in);
    virtual void Write(const JsonWriter& out) const;

protected:
    virtual SaveModule& Module() const = 0;

    // The steps of a completion that differ by mode, in their order.
    virtual void UnlockNext() {}
    virtual void ClaimCompletion(bool /*replay*/) const {}
    virtual void LogCheckpoint() const {}

    void LogUnlock() const;
    void ReadState(const JsonReader& in);
    void WriteState(const JsonWriter& out) const;
    void ClearStickers() { css.clear(); }

private:
    LevelState s = LevelState::Locked;
    std::vector<int> css;
};

/// A level that opens by progress, by ads or for a price: a normal, medal or exclusive one.
class UnlockableLevelRecord : public LevelRecord {
public:
    UnlockableLevelRecord() { SetState(LevelState::Unlocked); }
    /// Takes the state of a level that is new to the player.
    void StartAs(const UnlockableLevelConfigData& config);

    const UnlockableLevelConfigData& Config() const override = 0;
    /// The rewarded ads that were watched to unlock it.
    int AdsNumber() const { return an; }

    /// Whatever its state was.
    void ForceUnlockLevel(bool needSave);
    /// Opens a locked level that waits for the one before it. It does not save.
    void UnlockLevel();
    void WatchAdsCompleted();
    ErrorCode BuyUnlock(const std::string& source);

    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

private:
    int an = 0;
};

/// A level that opens when the player owns its album stickers: an album level or a picture piece.
class StampLevelRecord : public LevelRecord {
public:
    const StampLevelConfigData& Config() const override = 0;
    /// Whether it has opened just now. It does not save.
    bool CheckUnlock();
};

}  // namespace Mosaiq
