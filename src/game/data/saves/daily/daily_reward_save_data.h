#pragma once

#include "base/prefs/json_date_time.h"
#include "game/data/configs/reward_configs.h"
#include "game/data/saves/daily/claim_record.h"
#include "game/data/saves/record_list.h"
#include "game/data/saves/save_module.h"

namespace Mosaiq {

class DailyRewardStateSaveData final : public Configured<DailyRewardConfigData, ClaimRecord> {};

/// A cycle of rewarded days. It moves on by one day at a time, however long the player was away.
class DailyRewardFeatureSaveData final : public SaveModule {
public:
    static constexpr auto KEY = "DailyRewardFeatureSaveData";

    DailyRewardFeatureSaveData() : SaveModule(KEY) {}

    const std::vector<std::shared_ptr<DailyRewardStateSaveData>>& DailyRewardStates() const { return ds.All(); }
    /// Today's place in the cycle, from 0.
    int DailyRewardIndex() const { return dri; }
    Engine::DateTime NextDay() const { return nd; }

    /// Back to the first day. What was claimed stays claimed, so a reset of the account earns nothing twice.
    void Refresh();
    void CheckNextDay(bool save);
    /// Coming round to the first day makes every day claimable again.
    void DoNextDay(bool save);

    bool CanClaimToDay() const { return !ds.All().at(dri)->IsClaimed(); }
    /// Does nothing for a day that is outside the cycle or already claimed.
    void ClaimReward(int index, bool useX2);

    void CreateData() override { Refresh(); }
    void InitData() override;

private:
    void Read(const JsonReader& in) override;
    void Write(const JsonWriter& out) const override;

    int dri = 0;
    Zeltor::Base::JsonDateTime nd;
    RecordList<DailyRewardStateSaveData> ds;
};

}  // namespace Mosaiq
