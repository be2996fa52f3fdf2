/*
 * Reads the entries of the modes' lists and pays out their rewards. Each derived `Read` calls its
 * base first and then adds its own fields, so a key means the same in every kind of level. The
 * claims hand an item list to `ClaimMapRewards` with a string that names the source.
 */
#include "game/data/configs/map_configs.h"

#include <algorithm>
#include <array>

namespace Mosaiq {
namespace {

// In the order of their enumerations.
constexpr std::array kUnlockTypeNames{"Default", "PreCompleted", "Ads", "Buy", "Random", "ComingSoon", "Invisiable"};
// Names are matched letter for letter with the data, so `Invisiable` has to keep this spelling.
constexpr std::array kAlbumUnlockTypeNames{"ByStamp", "ComingSoon", "Invisiable"};

// Both claims of a piece use this source, so it does not tell them apart.
constexpr auto kPictureSource = "complete_picture_map";

// Turns a name into the enumerator at the same position: "Ads" is at 2 and becomes
// `UnlockType::Ads`, while "ComingSoon" is 5 in the first table and 1 in the album's. Without the
// key the field keeps what the constructor gave it, which is `Random` for exclusive levels and
// `PreCompleted` for the other unlockable ones.
template <class Enum, class Names>
void ReadUnlockType(const JsonReader& in, const Names& names, Enum& field) {
    if (!in.Has("UnlockType")) return;
    const auto name = in.Get<std::string>("UnlockType");
    const auto found = std::find(names.begin(), names.end(), name);
    // Relies on `Reject` not returning, since the end position would otherwise be cast to a value
    // outside the enumeration.
    if (found == names.end()) in.Reject("UnlockType", "is no way to unlock: " + name);
    field = static_cast<Enum>(found - names.begin());
}

}  // namespace

void MapConfigData::Read(const JsonReader& in) {
    in.Read("MapName", MapName);
    in.Read("GameplayMap", GameplayMap);
    in.Read("MapImage", mapImagePath);
}

void ChallengeMapConfigData::Read(const JsonReader& in) {
    MapConfigData::Read(in);
    in.Read("CompletedMapImage", completedMapImagePath);
}

void LevelConfigData::Read(const JsonReader& in) {
    MapConfigData::Read(in);
    in.Read("WhiteMapImage", whiteMapImagePath);
    in.Read("GetMaxStickerNumber", GetMaxStickerNumber);
}

void UnlockableLevelConfigData::Read(const JsonReader& in) {
    LevelConfigData::Read(in);
    ReadUnlockType(in, kUnlockTypeNames, UnlockType);
    in.Read("UnlockPrice", UnlockPrice);
    in.Read("AdsNumber", AdsNumber);
}

void MedalLevelConfigData::Read(const JsonReader& in) {
    UnlockableLevelConfigData::Read(in);
    in.Read("ClaimRewards", ClaimRewards);
}

// Normal and hard levels inherit this, so they share the source string with medal levels.
void MedalLevelConfigData::ClaimExtraRewards() const {
    ClaimMapRewards(ClaimRewards, "claim_normal_map");
}

void NormalLevelConfigData::Read(const JsonReader& in) {
    MedalLevelConfigData::Read(in);
    in.Read("StampRewards", StampRewards);
}

void NormalLevelConfigData::ClaimStampRewards() const {
    Inventory::ItemList stamps;
    // The data lists bare ids, and each entry is worth one stamp, so an id listed twice yields two
    // items.
    for (const int id : StampRewards) stamps.push_back(Inventory::MakeItem(id, 1));
    ClaimMapRewards(stamps, "complete_normal_map");
}

void ExclusiveLevelConfigData::Read(const JsonReader& in) {
    UnlockableLevelConfigData::Read(in);
    in.Read("IsRandomChest", IsRandomChest);
    in.Read("CompleteRewards", CompleteRewards);
    in.Read("ExtraRewards", ExtraRewards);
}

void ExclusiveLevelConfigData::ClaimCompleteRewards() const {
    ClaimMapRewards(CompleteRewards, "complete_exclusive_map");
}

void ExclusiveLevelConfigData::ClaimExtraRewards() const {
    ClaimMapRewards(ExtraRewards, "extra_exclusive_map");
}

// Pieces of the picture use this as it is. They read no `UnlockType`, and so always count as
// released.
void StampLevelConfigData::Read(const JsonReader& in) {
    LevelConfigData::Read(in);
    in.Read("NeedStickers", NeedStickers);
    in.Read("CompleteRewards", CompleteRewards);
    in.Read("ExtraRewards", ExtraRewards);
}

int StampLevelConfigData::CollectedAlbumStickerNumber() const {
    // Counts entries, not distinct ids, to match the list size that `IsUnlocked` compares with.
    // Two owned out of three gives 2 and stays locked; an empty list gives 0 of 0, which is enough
    // for a released level.
    return static_cast<int>(std::ranges::count_if(NeedStickers, IsCollected));
}

void AlbumLevelConfigData::Read(const JsonReader& in) {
    StampLevelConfigData::Read(in);
    ReadUnlockType(in, kAlbumUnlockTypeNames, UnlockType);
}

void AlbumLevelConfigData::ClaimCompleteRewards() const {
    ClaimMapRewards(CompleteRewards, "complete_album_map");
}

void AlbumLevelConfigData::ClaimExtraRewards() const {
    ClaimMapRewards(ExtraRewards, "extra_album_map");
}

void PieceItemConfigData::ClaimCompleteRewards() const {
    ClaimMapRewards(CompleteRewards, kPictureSource);
}

void PieceItemConfigData::ClaimExtraRewards() const {
    ClaimMapRewards(ExtraRewards, kPictureSource);
}

}  // namespace Mosaiq
