#pragma once

#include "base/prefs/json_date_time.h"
#include "game/data/configs/reward_configs.h"
#include "game/data/saves/daily/claim_record.h"
#include "game/data/saves/record_list.h"
#include "game/data/saves/save_module.h"

namespace Mosaiq {

class PrizeMilestoneSaveData final : public Configured<PrizeMilestoneConfig, ClaimRecord> {
public:
    bool CanClaim(int curNumber) const { return !IsClaimed() && curNumber >= Config().MilestoneNumber; }
    /// Does not save.
    void Claim(const Inventory::Tags& tags);
};

/// Counts the stickers that the player places, towards milestones. It restarts every day, and after the last one.
class BonusPrizeSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "BonusPrizeSaveData";

    BonusPrizeSaveData() : SaveModule(KEY) {}

    const std::vector<std::shared_ptr<PrizeMilestoneSaveData>>& MilestoneSaveDatas() const { return mss.All(); }
    int CurPrizeSticker() const { return cps; }
    Engine::DateTime PrizeNextDay() const { return pnd; }
    Engine::TimeSpan TimeUntilNextDay() const;

    /// Restarts the track, without saving.
    void Refresh();
    void CheckNewDay();
    /// Ignores a number below 1.
    void AddSticker(int add);

    /// The first that is not claimed, or null.
    std::shared_ptr<PrizeMilestoneSaveData> GetCurrentMilestone() const;
    bool CanClaim() const;
    /// Claims the first milestone that has been reached, if any.
    void ClaimRewards(const Inventory::Tags& tags);

    /// Along the whole track; it may pass 1.
    float GetPrizeProgress() const;
    /// From the milestone before the current one to that; at most 1.
    float GetCurrentPrizeProgress() const;

    void CreateData() override { Refresh(); }
    void InitData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    RecordList<PrizeMilestoneSaveData> mss;
    int cps = 0;
    Zeltor::Base::JsonDateTime pnd;
};

}  // namespace Mosaiq
