/*
 * Writes saves as older versions left them, launches the game on them and checks the records, the
 * events and the version that result. Versions are stored as one number, 1000009 for 1.0.9, and
 * the designer data lists the steps by version. The ad counts in an old save act as name tags:
 * after the steps they tell which record ended up at which position. The last test turns this
 * round and checks that a damaged version runs no step and is repaired.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game_data_test.h"

namespace Mosaiq {
namespace {

using Engine::Json;
using testing::ElementsAre;

class Migrations : public Testing::GameDataTest {
protected:
    static constexpr auto kVersionKey = "PIPELINE_LOCAL_SAVE_VERSION_KEY";
    static constexpr auto kVersionCopyKey = "PIPELINE_LOCAL_SAVE_VERSION_COPY_KEY";

    Migrations() { Launch(); }

    /// A save of version 1.0.`patch` with these states in both lists. Each record's ad count is its position.
    /// The games that wrote such saves kept no copy of the version.
    static void StoreOldSave(int patch, const std::string& states) {
        Json list = Json::array();
        // The size is read before the push, so the first record gets 0. The digit becomes its
        // number: '2' gives state 2.
        for (const char state : states) list.push_back({{"s", state - '0'}, {"css", {5}}, {"an", list.size()}});
        Store("NormalModeSaveData", Json{{"nls", list}, {"hls", list}}.dump());
        Engine::Prefs::SetInt(kVersionKey, 1'000'000 + patch);
        Engine::Prefs::DeleteKey(kVersionCopyKey);
    }

    static std::vector<int> Column(const char* list, const char* member) {
        const Json document = Document("NormalModeSaveData");
        std::vector<int> column;
        for (const Json& level : document[list]) column.push_back(level[member]);
        return column;
    }

    /// Only the steps up to 1.0.`patch` exist.
    void LaunchUpTo(int patch) {
        design = [patch] {
            // Runs at launch, once the steps are loaded and before the saves use them. With patch
            // 10, every step above 1000010 is removed.
            std::erase_if(DataConfigs::LocalSaveLoadConfiguration()->localStepConfigs,
                          [patch](const auto& step) { return step.version > 1'000'000 + patch; });
        };
        Launch();
    }
};

TEST_F(Migrations, TheOldestSaveArrivesWithEveryRecordOnItsMap) {
    // With its stickers owned, the second piece is the one that ends up open, although the old
    // save had it completed.
    for (const int id : DataConfigs::PictureModeConfigData()->Picture.Pieces[1].NeedStickers) Give(id, 1);
    StoreOldSave(9, "222211111111111111");
    Store("PictureModeSaveData", R"({"cp":{"ps":[{"s":2},{"s":2}],"bp":{"s":2}}})");
    Store("ExclusiveModeSaveData", R"({"ls":[{"s":1},{"s":2,"css":[1]}]})");
    Launch();

    for (const char* list : {"nls", "hls"}) {
        // Each number is the record's old position: the first map now holds old record 8. The four
        // completed records, 0 to 3, are found at indexes 13, 15, 14 and 2, and the states below
        // show 2 at just those places. Indexes 0 and 4 were locked and have been opened, which
        // matches the unlock events for levels 1 and 5.
        EXPECT_EQ(Column(list, "an"), (std::vector{8, 9, 3, 5, 4, 7, 16, 10, 11, 12, 13, 14, 15, 0, 2, 1, 6, 17}));
        EXPECT_EQ(Column(list, "s"), (std::vector{0, 1, 2, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 1, 1}));
    }
    EXPECT_THAT(TakeEvents(), ElementsAre("Level unlock=level_5_normal_unlock", "Level unlock=level_5_hard_unlock",
                                          "Level unlock=level_1_normal_unlock", "Level unlock=level_1_hard_unlock",
                                          "Level unlock=level_2_picture_unlock"));
    // The stickers travel with the moved record, while its designer data is that of the new
    // position.
    EXPECT_TRUE(Saved<NormalModeSaveData>().HardLevels()[6]->IsSticked(5));
    EXPECT_EQ(&Saved<NormalModeSaveData>().HardLevels()[6]->Config(),
              &DataConfigs::NormalMapConfigData()->HardLevels[6]);
    EXPECT_TRUE(Saved<ExclusiveModeSaveData>().Levels()[1]->IsLocked());
    EXPECT_EQ(Stored("PictureModeSaveData"),
              R"({"cp":{"ps":[{"s":1},{"s":0},{"s":1},{"s":1},{"s":1},{"s":1}],"bp":{"s":1}}})");
    EXPECT_EQ(Document("TutorialSaveData")["ict"], true);
    EXPECT_EQ(Document("DailyChallengeModeSaveData")["il"], false);
    EXPECT_EQ(Document("IngameSaveData")["hsmf"], true);
    EXPECT_EQ(Document("IngameSaveData")["ht"], false);
    EXPECT_EQ(Engine::Prefs::GetInt(kVersionKey), 1'000'026);

    const std::string migrated = Stored("NormalModeSaveData");
    Launch();
    // The version is now current, so a second launch must not move the records again.
    EXPECT_EQ(Stored("NormalModeSaveData"), migrated);
}

TEST_F(Migrations, TheFirstHardLevelOpens) {
    StoreOldSave(9, "1");
    LaunchUpTo(10);
    EXPECT_THAT(TakeEvents(), ElementsAre("Level unlock=level_1_hard_unlock"));
}

TEST_F(Migrations, AWonMapStaysWon) {
    for (const int state : {2, 3}) {
        // All 18 records share one state, so moving them cannot show, and any step that changed a
        // win would.
        StoreOldSave(9, std::string(18, static_cast<char>('0' + state)));
        Launch();
        EXPECT_THAT(Column("nls", "s"), testing::Each(state));
        EXPECT_THAT(Column("hls", "s"), testing::Each(state));
        EXPECT_THAT(TakeEvents(), testing::IsEmpty());
    }
}

TEST_F(Migrations, AListThatIsTooShortForAStepIsLeftAlone) {
    design = [] {
        DataConfigs::NormalMapConfigData()->NormalLevels.resize(4);
        DataConfigs::NormalMapConfigData()->HardLevels.resize(8);
    };
    StoreOldSave(9, "1112");
    Launch();
    // Four levels are too few for the steps that move records, so the order stays as it was and
    // not even the first level opens.
    EXPECT_THAT(Column("nls", "an"), ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(Column("nls", "s"), ElementsAre(1, 1, 1, 2));
    // The old save had four hard records and the list is filled up to eight. Records 2, 1 and 3
    // now stand at indexes 1, 2 and 4, and the added ones have a count of 0.
    EXPECT_THAT(Column("hls", "an"), ElementsAre(0, 2, 1, 0, 3, 0, 0, 0));
}

TEST_F(Migrations, AVersionThatIsDamagedRunsNoStep) {
    using Value = Engine::PreferenceStore::Value;
    const auto levels = Saved<NormalModeSaveData>().NormalLevels();
    // Progress that a step run by mistake would move or reopen, so that the comparison at the end
    // would fail.
    for (const int slot : {0, 1, 2}) levels[0]->Stick(slot);
    levels[0]->CompleteLevel();
    levels[1]->Stick(0);
    TakeEvents();
    Quit();
    // Taken after quitting, when the progress has been written, as the state that each round
    // starts from and must return to.
    const auto played = fake.preferences->values;
    ASSERT_EQ(played.at(kVersionKey), Value(std::int64_t{1'000'026}));

    // The values cover zero, a negative number, an older but plausible version, single flipped
    // bits, a number too wide for 32 bits, and the right number as text and as a float. Flipping
    // bit 12 gives 1004122, and bit 3 of the copy gives 1000018. For 1000017 it is the disagreeing
    // copy that tells damage from an old save, which has no copy.
    const std::pair<const char*, Value> damages[] = {
        {kVersionKey, std::int64_t{0}},
        {kVersionKey, std::int64_t{-1}},
        {kVersionKey, std::int64_t{1'000'017}},
        {kVersionKey, std::int64_t{1'000'026 ^ (1 << 12)}},
        {kVersionCopyKey, std::int64_t{1'000'026 ^ (1 << 3)}},
        {kVersionKey, std::int64_t{1} << 32},
        {kVersionKey, "1000026"},
        {kVersionKey, 1'000'026.0F},
    };
    for (const auto& [key, damage] : damages) {
        SCOPED_TRACE(fmt::format("{} = {}", key, Engine::Prefs::ToText(damage)));
        fake.preferences->values = played;
        fake.preferences->values.insert_or_assign(key, damage);
        Launch();
        EXPECT_THAT(TakeEvents(), testing::IsEmpty());
        Quit();
        // Equality covers the version, its copy and the levels: the damaged value is restored and
        // nothing else has changed.
        EXPECT_TRUE(fake.preferences->values == played);
        EXPECT_EQ(log.TakeErrors("The stored data version"), 1);
    }
}

}  // namespace
}  // namespace Mosaiq
