/*
 * Keeps the daily sticker track: a count, the claimed flags of its milestones and the moment of
 * the next restart. Added stickers raise the count, and claiming takes milestones in list order,
 * one for each call. The track restarts when the day's moment has passed or the last milestone is
 * claimed. `Refresh` only changes memory, so its callers save afterwards.
 */
#include "game/data/saves/daily/bonus_prize_save_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/events/event_dispatcher.h"
#include "game/data/configs/data_configs.h"
#include "game/data/event_key.h"
#include "game/data/local_clock.h"
#include "game/data/saves/daily/reset_moment.h"

namespace Mosaiq {
namespace {

const BonusPrizeConfigData& PrizeConfig() {
    return *DataConfigs::BonusPrizeConfigData();
}

Engine::DateTime NextReset() {
    return LocalClock::NextResetMoment(PrizeConfig().ResetTime);
}

}  // namespace

void PrizeMilestoneSaveData::Claim(const Inventory::Tags& tags) {
    ClaimAll(Config().RewardItems, "bonus_prize_milestone", tags);
    SetIsClaimed(true);
}

Engine::TimeSpan BonusPrizeSaveData::TimeUntilNextDay() const {
    return LocalClock::TimeUntil(pnd);
}

void BonusPrizeSaveData::Refresh() {
    // Screens hold the milestones, so those that exist stay.
    if (mss.All().empty()) mss.Create(PrizeConfig().MilestoneConfigs);
    for (const auto& milestone : mss.All()) milestone->SetIsClaimed(false);
    cps = 0;
    // Counted from now and not from the old moment, so one restart is enough after days away.
    pnd = NextReset();
}

void BonusPrizeSaveData::CheckNewDay() {
    // The restart waits until the moment is past; at exactly zero the old day still holds.
    if (TimeUntilNextDay() >= Engine::TimeSpan()) return;
    Refresh();
    SaveData();
}

void BonusPrizeSaveData::AddSticker(int add) {
    if (add <= 0) return;
    // Added in 64 bits and capped, so the count stops at the largest `int` instead of overflowing.
    cps = static_cast<int>(std::min<std::int64_t>(std::int64_t{cps} + add, std::numeric_limits<int>::max()));
    // Sent after the count has changed, so listeners read the new one.
    Zeltor::Base::EventDispatcher::Instance().Dispatch(EventKey::OnPrizeStickerChanged{.AddStickerNumber = add});
    SaveData();
}

std::shared_ptr<PrizeMilestoneSaveData> BonusPrizeSaveData::GetCurrentMilestone() const {
    // Relies on milestones being claimed in list order, which makes the first unclaimed one the
    // current one.
    return mss.Find([](const auto& milestone) { return !milestone->IsClaimed(); });
}

bool BonusPrizeSaveData::CanClaim() const {
    const auto current = GetCurrentMilestone();
    return current && current->CanClaim(cps);
}

void BonusPrizeSaveData::ClaimRewards(const Inventory::Tags& tags) {
    // One milestone for each call: with milestones at 10 and 20 and a count of 25, the first call
    // claims 10 and the second 20. Both saves below run even if nothing was claimed.
    if (CanClaim()) {
        const auto milestone = GetCurrentMilestone();
        milestone->Claim(tags);
        // Finishing the track sets the count to 0, so stickers beyond the last milestone don't
        // carry over.
        if (milestone == mss.All().back()) Refresh();
    }
    SaveInventory();
    SaveData();
}

float BonusPrizeSaveData::GetPrizeProgress() const {
    // Needs at least one milestone, and its config attached.
    return static_cast<float>(cps) / static_cast<float>(mss.All().back()->Config().MilestoneNumber);
}

float BonusPrizeSaveData::GetCurrentPrizeProgress() const {
    float from = 0;
    for (const auto& milestone : mss.All()) {
        const auto to = static_cast<float>(milestone->Config().MilestoneNumber);
        // With milestones at 10 and 20, the first claimed and a count of 15, this gives (15 - 10)
        // / (20 - 10) = 0.5.
        if (!milestone->IsClaimed()) return std::min((static_cast<float>(cps) - from) / (to - from), 1.0F);
        from = to;
    }
    return 0;
}

void BonusPrizeSaveData::InitData() {
    // Restarts a day that ended while the game was closed. For milestones that already exist this
    // only clears their claimed flags, so it can run before their configs are attached.
    CheckNewDay();
    mss.Attach(PrizeConfig().MilestoneConfigs);
}

void BonusPrizeSaveData::Read(const JsonReader& in) {
    in.ReadAmount("cps", cps);
    // A restart that can't be read is the next one, as for a new player, rather than one long past.
    in.ReadMoment("pnd", pnd, LatestResetMoment(), NextReset());
    mss.Read(in, "mss", PrizeConfig().MilestoneConfigs,
             "BonusPrizeSaveData Validate: Number of MilestoneSave > Number of MilestoneConfig");
}

void BonusPrizeSaveData::Write(const JsonWriter& out) const {
    mss.Write(out, "mss");
    out.Write("cps", cps);
    out.Write("pnd", pnd);
}

}  // namespace Mosaiq
