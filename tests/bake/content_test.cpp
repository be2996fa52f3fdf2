// Checks what the build has baked for the game.

#include <cstring>
#include <map>
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "bake/core/files.h"

namespace Bake {
namespace {

const Path kBaked = MOSAIQ_ASSET_DIR;
constexpr int kMedal = 1;

Json Data(const std::string& name) {
    return ReadJson(kBaked / "data" / (name + ".json"));
}

Json Map(const std::string& id) {
    return ReadJson(kBaked / "maps" / id / "map.json");
}

std::vector<Json> AllMaps() {
    std::vector<Json> maps;
    for (const auto& folder : std::filesystem::directory_iterator(kBaked / "maps")) {
        maps.push_back(Map(folder.path().filename()));
    }
    return maps;
}

// Follows the level to its map and lists the slots' names in map order, with repeats kept.
std::vector<std::string> StickersOf(const Json& level) {
    const auto map = Map(level["GameplayMap"]);
    std::vector<std::string> names;
    for (const auto& slot : map["slots"]) names.push_back(slot["name"]);
    return names;
}

TEST(Content, EverySpritePathLeadsToAnImage) {
    auto documents = AllMaps();
    for (const auto& file : FilesIn(kBaked / "data")) documents.push_back(ReadJson(file));
    std::map<Path, Json> folders;
    for (const auto& document : documents) {
        // Flattening gives each leaf of the document with its pointer, so every string is examined
        // at whatever depth it stands.
        const auto values = document.flatten();
        for (const auto& [pointer, value] : values.items()) {
            // The top-level spriteFolder names a folder and no sprite.
            if (!value.is_string() || pointer == "/spriteFolder") continue;
            const Path path = value.get<std::string>(), folder = kBaked / path.parent_path();
            // A string without a folder part is not taken for a path.
            if (!path.has_parent_path()) continue;
            // Each folder's index is read once and kept for the other sprites in it.
            if (!folders.contains(folder)) folders[folder] = ReadJson(folder / "sprites.json");
            ASSERT_TRUE(folders[folder].contains(path.filename())) << path;
            EXPECT_TRUE(std::filesystem::exists(folder / folders[folder][path.filename().string()]["image"])) << path;
        }
    }
    // Keeps the test from passing merely because hardly any paths were found.
    EXPECT_GT(folders.size(), 90);
}

TEST(Content, NormalLevelsGrowAndHardOnesBringTheSamePiecesInAnotherOrder) {
    const auto lists = Data("NormalModeConfigData");
    const auto& normal = lists["NormalLevels"];
    // Holds the previous level's count, so each level must have strictly more stickers than the
    // one before, and the first at least one.
    std::size_t before = 0;
    for (std::size_t i = 0; i < normal.size(); ++i) {
        const auto easy = StickersOf(normal[i]), hard = StickersOf(lists["HardLevels"][i]);
        EXPECT_EQ(normal[i]["GetMaxStickerNumber"], easy.size());
        EXPECT_GT(easy.size(), before) << normal[i]["MapName"];
        EXPECT_NE(hard, easy);
        // Together with the line above: the same names equally often, but not in the same
        // sequence.
        EXPECT_THAT(hard, testing::UnorderedElementsAreArray(easy));
        before = easy.size();
    }
    // By now this is the count of the last level.
    EXPECT_GE(before, 80);
}

TEST(Content, EveryInnerSlotHasATwinThatWaitsOnItsOpener) {
    int subPictures = 0;
    for (const auto& map : AllMaps()) {
        const auto& slots = map["slots"];
        for (std::size_t opener = 0; opener < slots.size(); ++opener) {
            const int opened = slots[opener]["subPicture"];
            // A negative index means that the slot opens no inner picture.
            if (opened < 0) continue;
            ++subPictures;
            for (const auto& inner : map["subPictures"].at(opened)["slots"]) {
                // The customId is an index into the map's outer slots. If slot 5 is an opener and
                // an inner slot has customId 12, then outer slot 12 must have the inner one's
                // name, be marked as a sub-sticker and share the centre of slot 5.
                const std::size_t id = inner["customId"];
                EXPECT_GT(id, opener) << map["name"];
                EXPECT_EQ(slots.at(id)["name"], inner["name"]);
                EXPECT_EQ(slots.at(id)["isSubSticker"], true);
                EXPECT_EQ(slots.at(id)["centre"], slots[opener]["centre"]);
            }
        }
    }
    EXPECT_GE(subPictures, 8);
}

TEST(Content, EveryNumberCanBeZoomedToReadAsWellAsThoseOfTheFirstLevel) {
    // The game writes a number's digits at this share of its circle; the look wants type of 34 or more.
    constexpr float kDigitsPerDiameter = 0.6F, kSmallestType = 34;
    // Collects the number sizes of the outer slots alone; sub-stickers are left out.
    const auto drawn = [](const Json& map) {
        std::vector<float> diameters;
        for (const auto& slot : map["slots"])
            if (!slot["isSubSticker"]) diameters.push_back(slot["numberSize"]);
        return diameters;
    };
    const auto first = Map(Data("NormalModeConfigData")["NormalLevels"][0]["GameplayMap"]);
    // The bar is the first map's largest number at its default zoom. Every map's smallest number
    // must reach it at that map's greatest zoom.
    const float firstOpening = std::ranges::max(drawn(first)) * first["defaultZoomMapValue"].get<float>();
    for (const auto& map : AllMaps()) {
        const float closest = std::ranges::min(drawn(map)) * map["maxZoomMapValue"].get<float>();
        EXPECT_GE(closest, firstOpening) << map["name"];
        // With digits at 0.6 of the circle, type of 34 needs a circle of about 56.7.
        EXPECT_GE(closest * kDigitsPerDiameter, kSmallestType) << map["name"];
    }
}

TEST(Content, ThePiecesTogetherAreTheBigPicture) {
    const auto picture = Data("PictureModeConfigData")["Picture"];
    std::vector<std::string> all;
    for (const auto& piece : picture["Pieces"]) std::ranges::copy(StickersOf(piece), std::back_inserter(all));
    // Compares with repeats counted: a name that occurs twice in the pieces must occur twice in
    // the big piece.
    EXPECT_THAT(all, testing::UnorderedElementsAreArray(StickersOf(picture["BigPiece"])));
}

TEST(Content, TheNormalListPaysForThePictureTheAlbumAndTheMedalMaps) {
    const auto normal = Data("NormalModeConfigData")["NormalLevels"];
    // A set, because a stamp granted by several levels still counts as one.
    std::set<int> stamps;
    int medals = 0;
    for (const auto& level : normal) {
        for (int id : level["StampRewards"]) stamps.insert(id);
        // In a reward "i" is the item and "a" the amount; rewards of other items add nothing.
        for (const auto& reward : level["ClaimRewards"]) medals += reward["i"] == kMedal ? reward["a"].get<int>() : 0;
    }
    for (const auto& list :
         {Data("PictureModeConfigData")["Picture"]["Pieces"], Data("AlbumModeConfigData")["Levels"]}) {
        for (const auto& map : list) EXPECT_THAT(map["NeedStickers"].get<std::set<int>>(), testing::IsSubsetOf(stamps));
    }
    const auto priced = Data("MedalModeConfigData")["Levels"];
    // All prices come off the one sum: with 12 medals earned and prices of 5 and 4, 3 are left. A
    // negative rest would mean that the normal levels cannot pay for every medal map.
    for (const auto& level : priced) medals -= level["UnlockPrice"]["a"].get<int>();
    EXPECT_GE(medals, 0);
}

TEST(Content, NoMapTakesMoreThan55MegabytesWithMipmaps) {
    for (const auto& map : AllMaps()) {
        std::map<std::string, std::pair<int, int>> images;
        for (const auto& sprite : ReadJson(kBaked / map["spriteFolder"] / "sprites.json")) {
            const auto [x, y, width, height] = sprite["rect"].get<std::array<int, 4>>();
            auto& size = images[sprite["image"]];
            // An image's size is taken from the furthest edges of its sprites. One from x = 0 with
            // width 120 and one from x = 100 with width 50 make it 150 wide.
            size = {std::max(size.first, x + width), std::max(size.second, y + height)};
        }
        double bytes = 0;
        // Four bytes for a pixel, and a third more for the mipmaps. An image of 2048 by 2048 comes
        // to about 22.4 million bytes, so two fit under the limit and three do not.
        for (const auto& [name, size] : images) bytes += 4.0 * size.first * size.second * 4 / 3;
        EXPECT_LT(bytes, 55e6) << map["name"];
    }
}

TEST(Content, SoundsAreAudibleAndNeitherClipNorClickAtTheirEnds) {
    // The rate counts the samples of both channels, which alternate in the file.
    constexpr int kHeaderBytes = 44, kSamplesPerSecond = 2 * 44100;
    for (std::string name :
         {"background", "click_and_point", "congratulations", "correct_sticker", "star", "unlock", "wrong_sticker"}) {
        const auto wav = ReadFile(kBaked / "sounds" / (name + ".wav"));
        std::vector<std::int16_t> samples((wav.size() - kHeaderBytes) / 2);
        std::memcpy(samples.data(), wav.data() + kHeaderBytes, samples.size() * 2);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The negation is done in int, so even the lowest 16-bit value, -32768, has a positive
        // counterpart.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(10000), testing::Lt(30000))) << name;

        // The index of the first channel's sample in the last pair; the second channel's follows
        // it.
        const std::size_t last = samples.size() - 2;
        if (name != "background") {
            EXPECT_LT(std::abs(samples[0]) + std::abs(samples[last]), 50) << name;
            // The background is exempt from the quiet ends, as it is checked as a loop instead.
            continue;
        }
        EXPECT_GE(samples.size(), 30 * kSamplesPerSecond);
        // The wave goes on across the seam in the direction it had.
        for (int channel : {0, 1}) {
            // Extends the line through the channel's last two samples by one step. If they are 90
            // and 100, the next would be 110, so the first sample must lie between 60 and 160.
            EXPECT_NEAR(samples[channel], 2 * samples[last + channel] - samples[last + channel - 2], 50);
        }
    }
}

}  // namespace
}  // namespace Bake
