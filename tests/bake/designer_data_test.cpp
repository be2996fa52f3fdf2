/*
 * Checks that a mistake in the designers' data is reported with its place and its reason. Each
 * case copies the real data, changes one value in it and bakes the copy. The expected text need
 * only be part of the fault, so most cases leave out the file's name.
 */
#include "bake/data/designer_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/fault.h"
#include "support/temp_folder.h"

namespace Bake {
namespace {

TEST(DesignerData, FaultsNameTheFileTheEntryAndTheReason) {
    const Path sources = MOSAIQ_ASSET_SOURCES;
    // The maps and stickers are read once for all cases, since the changes touch only the data
    // folder.
    const auto maps = ReadMaps(sources / "maps");
    const StickerLibrary stickers(sources);
    // The fault may name another file than the changed one: with sticker 101 as the first level's
    // only stamp, it is the picture's piece that lacks 102.
    const struct {
        std::string file, pointer;
        Json value;
        std::string fault;
    } cases[] = {
        {"MedalModeConfigData", "/Levels/1/GameplayMap", "mars",
         "MedalModeConfigData.json: /Levels/1: unknown map 'mars'"},
        {"MedalModeConfigData", "/Levels/1/AdsNumber", 0, "/Levels/1: needs an AdsNumber"},
        {"MedalModeConfigData", "/Levels/0/UnlockType", "Free", "/Levels/0: unknown UnlockType 'Free'"},
        {"MedalModeConfigData", "/Levels/0/Rewards", Json::array(), "/Levels/0: unknown field 'Rewards'"},
        {"ShopConfigData", "/FreeMedalItem/i", 77, "ShopConfigData.json: /FreeMedalItem: unknown item 77"},
        {"NormalModeConfigData",
         "/NormalLevels/0/StampRewards",
         {101},
         "PictureModeConfigData.json: /Picture/Pieces/0: nothing grants sticker 102"},
        {"NormalModeConfigData", "/HardLevels", Json::array(), "/HardLevels: needs at least 18 entries"},
        {"AlbumModeConfigData", "/Levels/0/NeedStickers", {1}, "/Levels/0: item 1 is no sticker"},
        {"BonusPrizeConfigData", "/MilestoneConfigs/1/MilestoneNumber", 1, "/MilestoneConfigs/1: MilestoneNumber must"},
        {"ItemDatabase", "/collectors/1/items/0/id", 1, "/collectors/1/items/0: needs an id of its own"},
        {"ItemDatabase", "/collectors/0/items/0/sticker", "medl", "/collectors/0/items/0: unknown sticker 'medl'"},
    };
    for (const auto& c : cases) {
        // A new folder for each case, so that no change carries over to the next.
        const Testing::TempFolder folder;
        const Path data = folder.Path() / "data", file = data / (c.file + ".json");
        std::filesystem::copy(sources / "data", data);
        auto json = ReadJson(file);
        // The pointer also creates a missing key, which is how the case with "Rewards" adds an
        // unknown field.
        json[Json::json_pointer(c.pointer)] = c.value;
        WriteJson(file, json);
        EXPECT_THAT(FaultOf([&] { BakeDesignerData(data, maps, stickers, folder.Path() / "out"); }),
                    testing::HasSubstr(c.fault));
    }
}

}  // namespace
}  // namespace Bake
