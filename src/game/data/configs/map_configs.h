#pragma once

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/data/items/items.h"
#include "game/data/json/json_reader.h"

// The entries of the modes' lists. A picture is kept as its sprite path and loaded when it is asked for.
// Each claim goes to the cart `kCompleteRewardCart` and saves the inventory.
namespace Mosaiq {

struct MapConfigData {
    std::string MapName;
    /// The map's id.
    std::string GameplayMap;
    std::string mapImagePath;

    virtual ~MapConfigData() = default;
    virtual void Read(const JsonReader& in);

    Engine::Sprite MapImage() const { return Engine::Assets::LoadSprite(mapImagePath); }
    /// What the end of a level shows.
    virtual Engine::Sprite CompletedMapImage() const { return MapImage(); }
};

struct ChallengeMapConfigData : MapConfigData {
    std::string completedMapImagePath;

    void Read(const JsonReader& in) override;
    Engine::Sprite CompletedMapImage() const override { return Engine::Assets::LoadSprite(completedMapImagePath); }
};

/// A map whose stickers are dragged onto their slots.
struct LevelConfigData : MapConfigData {
    std::string whiteMapImagePath;
    /// The number of its slots.
    int GetMaxStickerNumber = 0;

    void Read(const JsonReader& in) override;

    Engine::Sprite WhiteMapImage() const { return Engine::Assets::LoadSprite(whiteMapImagePath); }
    virtual bool IsComingSoon() const { return false; }
    virtual bool IsInvisible() const { return false; }
    /// The others never unlock.
    bool IsReleased() const { return !IsComingSoon() && !IsInvisible(); }
    virtual void ClaimExtraRewards() const = 0;
};

/// A level that opens by progress, by ads or for a price.
struct UnlockableLevelConfigData : LevelConfigData {
    Mosaiq::UnlockType UnlockType = Mosaiq::UnlockType::PreCompleted;
    Inventory::ItemPtr UnlockPrice = Inventory::MakeItem(0, 0);
    int AdsNumber = 0;

    void Read(const JsonReader& in) override;
    bool IsComingSoon() const override { return UnlockType == Mosaiq::UnlockType::ComingSoon; }
    bool IsInvisible() const override { return UnlockType == Mosaiq::UnlockType::Invisiable; }
};

struct MedalLevelConfigData : UnlockableLevelConfigData {
    Inventory::ItemList ClaimRewards;

    void Read(const JsonReader& in) override;
    void ClaimExtraRewards() const override;
};

/// Rewarded as a medal level is, and with stamps besides.
struct NormalLevelConfigData : MedalLevelConfigData {
    /// Item ids.
    std::vector<int> StampRewards;

    void Read(const JsonReader& in) override;
    void ClaimStampRewards() const;
};

struct ExclusiveLevelConfigData : UnlockableLevelConfigData {
    /// The cell is no map, but sells the unlock of a random one.
    bool IsRandomChest = false;
    Inventory::ItemList CompleteRewards;
    Inventory::ItemList ExtraRewards;

    ExclusiveLevelConfigData() { UnlockType = Mosaiq::UnlockType::Random; }

    void Read(const JsonReader& in) override;
    void ClaimCompleteRewards() const;
    void ClaimExtraRewards() const override;
};

/// A level that opens when the player owns certain album stickers.
struct StampLevelConfigData : LevelConfigData {
    /// Item ids.
    std::vector<int> NeedStickers;
    Inventory::ItemList CompleteRewards;
    Inventory::ItemList ExtraRewards;

    void Read(const JsonReader& in) override;

    static bool IsCollected(int id) { return OwnedAmount(id) > 0; }
    int CollectedAlbumStickerNumber() const;
    bool IsUnlocked() const { return IsReleased() && CollectedAlbumStickerNumber() >= std::ssize(NeedStickers); }
};

struct AlbumLevelConfigData : StampLevelConfigData {
    AlbumMapUnlockType UnlockType = AlbumMapUnlockType::ByStamp;

    void Read(const JsonReader& in) override;
    bool IsComingSoon() const override { return UnlockType == AlbumMapUnlockType::ComingSoon; }
    bool IsInvisible() const override { return UnlockType == AlbumMapUnlockType::Invisiable; }
    void ClaimCompleteRewards() const;
    void ClaimExtraRewards() const override;
};

/// A piece of the big picture.
struct PieceItemConfigData : StampLevelConfigData {
    void ClaimCompleteRewards() const;
    void ClaimExtraRewards() const override;
};

}  // namespace Mosaiq
