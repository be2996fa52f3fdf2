/*
 * Reads the daily rewards, the prize track and the shop's free item. Both features with a reset
 * time check it while loading, so a bad time is rejected then and not when the reset is due.
 */
#include "game/data/configs/reward_configs.h"

#include "game/data/configs/config_list.h"
#include "game/data/local_clock.h"

namespace Mosaiq {
namespace {

void ReadResetTime(const JsonReader& in, std::string& resetTime) {
    in.ReadIfPresent("ResetTime", resetTime);
    // This checks the default as well when the key is absent.
    if (!LocalClock::ParseTimeOfDay(resetTime)) in.Reject("ResetTime", "is no time such as \"7:00 AM\"");
}

}  // namespace

void DailyRewardConfigData::Read(const JsonReader& in) {
    in.Read("DayNumber", DayNumber);
    in.Read("Reward", Reward);
}

void DailyRewardConfigData::Claim() const {
    // `Reward` is dereferenced, so `Read` must have filled it first.
    Reward->Claim("daily_reward", {kDailyRewardCart});
}

void DailyRewardFeatureConfigData::Read(const Engine::Json& document) {
    const JsonReader in(document);
    ReadResetTime(in, ResetTime);
    ReadConfigList(in, "DailyRewards", DailyRewards);
}

void PrizeMilestoneConfig::Read(const JsonReader& in) {
    in.Read("MilestoneNumber", MilestoneNumber);
    in.Read("RewardItems", RewardItems);
}

void BonusPrizeConfigData::Read(const Engine::Json& document) {
    const JsonReader in(document);
    ReadResetTime(in, ResetTime);
    ReadConfigList(in, "MilestoneConfigs", MilestoneConfigs);

    // Starting from 0 forces the first number to be at least 1. Numbers 3, 5, 5 are rejected at
    // the third, because 5 is not above the previous 5.
    int previous = 0;
    for (const PrizeMilestoneConfig& milestone : MilestoneConfigs) {
        if (milestone.MilestoneNumber <= previous) in.Reject("MilestoneConfigs", "must have growing numbers from 1 up");
        previous = milestone.MilestoneNumber;
    }
}

void ShopConfigData::Read(const Engine::Json& document) {
    JsonReader(document).Read("FreeMedalItem", FreeMedalItem);
}

}  // namespace Mosaiq
