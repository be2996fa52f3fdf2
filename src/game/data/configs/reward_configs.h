#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/data/items/items.h"
#include "game/data/json/json_reader.h"

namespace Mosaiq {

struct DailyRewardConfigData {
    /// Its place in the cycle, from 1.
    int DayNumber = 0;
    Inventory::ItemPtr Reward;

    void Read(const JsonReader& in);
    /// Into the cart `kDailyRewardCart`. It does not save.
    void Claim() const;
};

struct DailyRewardFeatureConfigData : Engine::DataAsset {
    /// Never empty.
    std::vector<DailyRewardConfigData> DailyRewards;
    std::string ResetTime = "0:01 AM";

    void Read(const Engine::Json& document) override;
};

struct PrizeMilestoneConfig {
    /// The stickers that it takes, counted from the start of the track.
    int MilestoneNumber = 0;
    Inventory::ItemList RewardItems;

    void Read(const JsonReader& in);
};

struct BonusPrizeConfigData : Engine::DataAsset {
    std::string ResetTime = "7:00 AM";
    /// Never empty; the numbers grow.
    std::vector<PrizeMilestoneConfig> MilestoneConfigs;

    void Read(const Engine::Json& document) override;
};

struct ShopConfigData : Engine::DataAsset {
    Inventory::ItemPtr FreeMedalItem;

    void Read(const Engine::Json& document) override;
};

}  // namespace Mosaiq
