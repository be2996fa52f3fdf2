/*
 * Parses the document of each game mode. The lists go through `ReadConfigList`, which clears and
 * refills them in file order and rejects an empty one, so a position in the file is the position
 * that saves refer to. The daily challenge also checks its calendar.
 */
#include "game/data/configs/mode_configs.h"

#include <algorithm>

#include "game/data/configs/config_list.h"

namespace Mosaiq {
namespace {

// With the check in `Read`, day d of any month is found at index d - 1.
constexpr int kDaysInLongestMonth = 31;
// The day's reward and its extras are claimed under the same source.
constexpr auto kDailySource = "complete_daily_map";

}  // namespace

void NormalModeConfigData::Read(const Engine::Json& document) {
    const JsonReader in(document);
    ReadConfigList(in, "NormalLevels", NormalLevels);
    ReadConfigList(in, "HardLevels", HardLevels);
}

void MedalModeConfigData::Read(const Engine::Json& document) {
    ReadConfigList(JsonReader(document), "Levels", Levels);
}

void ExclusiveModeConfigData::Read(const Engine::Json& document) {
    ReadConfigList(JsonReader(document), "Levels", Levels);
}

void AlbumModeConfigData::Read(const Engine::Json& document) {
    ReadConfigList(JsonReader(document), "Levels", Levels);
}

void PictureModeConfigData::Read(const Engine::Json& document) {
    const JsonReader in = JsonReader(document).Object("Picture");
    in.Read("ColorMap", Picture.colorMapPath);
    in.Read("WhiteMap", Picture.whiteMapPath);
    ReadConfigList(in, "Pieces", Picture.Pieces);
    // Read like any piece but kept outside `Pieces`, so it does not count in that list's size.
    Picture.BigPiece.Read(in.Object("BigPiece"));
}

void DailyChallengeDayConfigData::Read(const JsonReader& in) {
    in.Read("DayNumber", DayNumber);
    in.Read("Reward", Reward);
    in.Read("ExtraRewards", ExtraRewards);
}

void DailyChallengeDayConfigData::ClaimReward() const {
    // Wrapped in a list of one, so that it takes the same route as the extra rewards.
    ClaimMapRewards({Reward}, kDailySource);
}

void DailyChallengeDayConfigData::ClaimExtraRewards() const {
    ClaimMapRewards(ExtraRewards, kDailySource);
}

void DailyChallengeModeConfigData::Read(const Engine::Json& document) {
    const JsonReader in(document);
    // When the key is absent, the default of 10 minutes stays.
    in.ReadIfPresent("FreePlayTime", FreePlayTime);
    in.Read("PlayPrice", PlayPrice);
    ReadConfigList(in, "DayConfigs", DayConfigs);
    ReadConfigList(in, "MapConfigs", MapConfigs);

    bool inOrder = DayConfigs.size() == kDaysInLongestMonth;
    // `number` advances with each entry, and `&=` keeps an earlier mismatch. For days 1, 2, 4 the
    // third compares 4 with 3 and clears the flag for good.
    for (int number = 1; const auto& day : DayConfigs) inOrder &= day.DayNumber == number++;
    if (!inOrder) in.Reject("DayConfigs", "must hold the days 1 to 31 in order");
}

// Compares addresses, so pass a reference to the element itself: the third map gives 2, but a copy
// of it gives -1.
int DailyChallengeModeConfigData::GetMapIndex(const ChallengeMapConfigData& mapConfig) const {
    const auto found = std::ranges::find_if(MapConfigs, [&](const auto& map) { return &map == &mapConfig; });
    return found == MapConfigs.end() ? -1 : static_cast<int>(found - MapConfigs.begin());
}

}  // namespace Mosaiq
