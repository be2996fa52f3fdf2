#pragma once

#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "game/data/configs/map_configs.h"

// Saves refer to the entries of these lists by position. None of them is empty.
namespace Mosaiq {

struct NormalModeConfigData : Engine::DataAsset {
    std::vector<NormalLevelConfigData> NormalLevels;
    std::vector<NormalLevelConfigData> HardLevels;

    void Read(const Engine::Json& document) override;
};

struct MedalModeConfigData : Engine::DataAsset {
    std::vector<MedalLevelConfigData> Levels;

    void Read(const Engine::Json& document) override;
};

struct ExclusiveModeConfigData : Engine::DataAsset {
    std::vector<ExclusiveLevelConfigData> Levels;

    void Read(const Engine::Json& document) override;
};

struct AlbumModeConfigData : Engine::DataAsset {
    std::vector<AlbumLevelConfigData> Levels;

    void Read(const Engine::Json& document) override;
};

struct PictureItemConfigData {
    std::string colorMapPath;
    std::string whiteMapPath;
    std::vector<PieceItemConfigData> Pieces;
    /// The whole picture, played last.
    PieceItemConfigData BigPiece;

    Engine::Sprite ColorMap() const { return Engine::Assets::LoadSprite(colorMapPath); }
    Engine::Sprite WhiteMap() const { return Engine::Assets::LoadSprite(whiteMapPath); }
};

struct PictureModeConfigData : Engine::DataAsset {
    PictureItemConfigData Picture;

    void Read(const Engine::Json& document) override;
};

struct DailyChallengeDayConfigData {
    /// The day of the month, from 1.
    int DayNumber = 0;
    Inventory::ItemPtr Reward;
    Inventory::ItemList ExtraRewards;

    void Read(const JsonReader& in);
    void ClaimReward() const;
    void ClaimExtraRewards() const;
};

struct DailyChallengeModeConfigData : Engine::DataAsset {
    /// Minutes from one free play to the next.
    float FreePlayTime = 10;
    Inventory::ItemPtr PlayPrice;
    /// The days 1 to 31, in order.
    std::vector<DailyChallengeDayConfigData> DayConfigs;
    std::vector<ChallengeMapConfigData> MapConfigs;

    void Read(const Engine::Json& document) override;
    /// By identity; -1 for a map that is not in `MapConfigs`.
    int GetMapIndex(const ChallengeMapConfigData& mapConfig) const;
};

}  // namespace Mosaiq
