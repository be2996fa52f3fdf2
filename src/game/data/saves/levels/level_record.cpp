/*
 * Keeps a level's state and filled slots, and moves it from locked through playable to completed
 * or replaying. `CompleteLevel` runs the shared sequence and calls hooks that the modes override.
 * Unlocking by progress, ads, price or stickers ends in `SetState`, and some of these paths leave
 * the saving to their caller.
 */
#include "game/data/saves/levels/level_record.h"

#include <algorithm>
#include <set>

#include "game/data/analytics/mq_tracking.h"

namespace Mosaiq {

bool LevelRecord::IsSticked(int index) const {
    return std::ranges::count(css, index) > 0;
}

void LevelRecord::Stick(int index, std::span<int> waitingStickers) {
    if (IsSticked(index)) return;
    css.push_back(index);
    // The entry is overwritten rather than removed, so the other waiting stickers keep their
    // positions.
    std::ranges::replace(waitingStickers, index, -1);
    Module().SaveData();
}

int LevelRecord::GetWaitingStickerIndex(const std::vector<int>& waiting) const {
    for (int index = 0; index < Config().GetMaxStickerNumber; ++index) {
        if (!IsSticked(index) && std::ranges::count(waiting, index) == 0) return index;
    }
    return -1;
}

std::optional<std::vector<int>> LevelRecord::GetWaitingStickers(std::vector<int> waiting, int number) const {
    if (CollectedStickerNumber() == Config().GetMaxStickerNumber) return std::nullopt;
    // With 5 slots, 0 and 2 filled, `waiting` {1} and `number` 3, this gives {1, 3, 4}. Entries of
    // -1 count towards `number` too.
    while (std::ssize(waiting) < number) {
        const int next = GetWaitingStickerIndex(waiting);
        if (next < 0) break;
        waiting.push_back(next);
    }
    return waiting;
}

void LevelRecord::ReplayStickerLevel() {
    s = LevelState::Replaying;
    ClearStickers();
    Module().SaveData();
}

void LevelRecord::CompleteLevel() {
    if (!IsPlayable()) return;
    // Read before the state is overwritten, since both cases end as `Completed`.
    const bool replay = s == LevelState::Replaying;
    s = LevelState::Completed;
    // Comes before the save, so that this level and the one it opens are stored together.
    UnlockNext();
    Module().SaveData();
    ClaimCompletion(replay);

    if (!replay) LogCheckpoint();
    LogWin(CollectedStickerNumber(), replay);
    if (!replay) LogPlay(Vantor::LevelStatus::Pass);
}

void LevelRecord::LogUnlock() const {
    MQTracking::LogLevelUnlock(MapIndex(), LevelEventMode());
}

void LevelRecord::DropUnknownSlots() {
    std::set<int> seen;
    // The first of two equal slots stays, in order: with 4 slots, {2, 7, 2, 0} becomes {2, 0}. A
    // duplicate would inflate the count that is compared with the maximum.
    std::erase_if(
        css, [&](int slot) { return slot < 0 || slot >= Config().GetMaxStickerNumber || !seen.insert(slot).second; });
}

void LevelRecord::Read(const JsonReader& in) {
    ReadState(in);
    in.ReadIfPresent("css", css);
}

void LevelRecord::Write(const JsonWriter& out) const {
    WriteState(out);
    out.Write("css", css);
}

void LevelRecord::ReadState(const JsonReader& in) {
    // Without a stored state the record keeps its own, which a new `UnlockableLevelRecord` has as
    // unlocked and a new `StampLevelRecord` as locked.
    if (!in.Has("s")) return;
    s = static_cast<LevelState>(in.Get<int>("s"));
    if (s < LevelState::Unlocked || s > LevelState::Replaying) in.Reject("s", "is no state of a level");
}

void LevelRecord::WriteState(const JsonWriter& out) const {
    out.Write("s", static_cast<int>(s));
}

void UnlockableLevelRecord::StartAs(const UnlockableLevelConfigData& config) {
    SetState(config.UnlockType == UnlockType::Default ? LevelState::Unlocked : LevelState::Locked);
}

void UnlockableLevelRecord::ForceUnlockLevel(bool needSave) {
    // Only the state changes; filled slots and watched ads stay.
    SetState(LevelState::Unlocked);
    if (needSave) Module().SaveData();
    LogUnlock();
}

void UnlockableLevelRecord::UnlockLevel() {
    if (IsLocked() && Config().UnlockType == UnlockType::PreCompleted) ForceUnlockLevel(false);
}

void UnlockableLevelRecord::WatchAdsCompleted() {
    // Reached, not only met exactly: a count that was damaged past the number must not lock the map for ever.
    if (++an >= Config().AdsNumber && IsLocked()) ForceUnlockLevel(false);
    Module().SaveData();
}

ErrorCode UnlockableLevelRecord::BuyUnlock(const std::string& source) {
    // The callback holds `this`, so the record must outlive its use in `Pay`.
    return Pay(*Config().UnlockPrice, "unlock_map", source, [this] { ForceUnlockLevel(true); });
}

void UnlockableLevelRecord::Read(const JsonReader& in) {
    LevelRecord::Read(in);
    in.ReadAmount("an", an);
}

void UnlockableLevelRecord::Write(const JsonWriter& out) const {
    LevelRecord::Write(out);
    out.Write("an", an);
}

bool StampLevelRecord::CheckUnlock() {
    if (!IsLocked() || !Config().IsUnlocked()) return false;
    SetState(LevelState::Unlocked);
    LogUnlock();
    return true;
}

}  // namespace Mosaiq
