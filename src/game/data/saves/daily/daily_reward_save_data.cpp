#include "game/data/saves/daily/daily_reward_save_data.h"

#include <algorithm>

#include "game/data/configs/data_configs.h"
#include "game/data/local_clock.h"
#include "game/data/saves/daily/reset_moment.h"

namespace Mosaiq {
namespace {

const DailyRewardFeatureConfigData& FeatureConfig() {
    return *DataConfigs::DailyRewardFeatureConfigData();
}

int CycleLength() {
    return static_cast<int>(FeatureConfig().DailyRewards.size());
}

Engine::DateTime NextReset() {
    return LocalClock::NextResetMoment(FeatureConfig().ResetTime);
}

}  // namespace

void DailyRewardFeatureSaveData::Refresh() {
    dri = 0;
    nd = NextReset();
    if (ds.All().empty()) ds.Create(FeatureConfig().DailyRewards);
}

void DailyRewardFeatureSaveData::CheckNextDay(bool save) {
    if (LocalClock::TimeUntil(nd) <= Engine::TimeSpan()) DoNextDay(save);
}

void DailyRewardFeatureSaveData::DoNextDay(bool save) {
    dri = (dri + 1) % CycleLength();
    if (dri == 0) {
        for (const auto& day : ds.All()) day->SetIsClaimed(false);
    }
    nd = NextReset();
    if (save) SaveData();
}

void DailyRewardFeatureSaveData::ClaimReward(int index, bool useX2) {
    if (index < 0 || index >= CycleLength()) return;
    DailyRewardStateSaveData& day = *ds.All()[index];
    if (day.IsClaimed()) return;

    day.Config().Claim();
    if (useX2) day.Config().Claim();
    day.SetIsClaimed(true);
    SaveInventory();
    SaveData();
}

void DailyRewardFeatureSaveData::InitData() {
    CheckNextDay(false);
    ds.Attach(FeatureConfig().DailyRewards);
}

void DailyRewardFeatureSaveData::Read(const JsonReader& in) {
    in.ReadIfPresent("dri", dri);
    dri = std::clamp(dri, 0, CycleLength() - 1);
    // A reset that can't be read is the next one, as for a new player, rather than one long past.
    in.ReadMoment("nd", nd, LatestResetMoment(), NextReset());
    // Last of all, because `Refresh` would keep the states of a document that then turned out to be damaged.
    ds.Read(in, "ds", FeatureConfig().DailyRewards,
            "DailyRewardFeatureSaveData Validate: Number of DaySave > Number of DayConfig");
}

void DailyRewardFeatureSaveData::Write(const JsonWriter& out) const {
    out.Write("dri", dri);
    out.Write("nd", nd);
    ds.Write(out, "ds");
}

}  // namespace Mosaiq
