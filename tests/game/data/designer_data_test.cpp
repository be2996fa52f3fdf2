/*
 * Runs the start-up load of the designers' JSON data and the reward code that depends on it. The
 * loading tests damage one file in a temporary copy of that data, restart the game and compare the
 * text of the failure, which must name the file. The claiming tests launch the game instead, claim
 * rewards through the configs and compare events, stored amounts and owned amounts. One test
 * checks that resetting the hand-over between scenes works on the shared object, and the last
 * parses times of day without the fixture.
 */
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/data/items/item_kinds.h"
#include "game/data/local_clock.h"
#include "game_data_test.h"
#include "modules/inventory/item_inventory_controller.h"

namespace Mosaiq {
namespace {

using Engine::Json;
using testing::AllOf;
using testing::HasSubstr;

class DesignerData : public Testing::GameDataTest {
protected:
    /// Loads as the start-up scene does, and tells what went wrong.
    std::string LoadError() {
        // Each load begins with a restart, so one test can call this many times with different
        // data.
        Restart();
        // Three states: no value while the load is running, an empty string once it has succeeded,
        // and otherwise the message of the exception.
        std::optional<std::string> outcome;
        Engine::SceneObject::Create("DataConfigs").Add<DataConfigs>().StartRoutine(Load(&outcome));
        // Stops at the first frame with an outcome. The limit of 30 frames turns a load that hangs
        // into a readable failure instead of a test that never returns.
        for (int frame = 0; frame < 30 && !outcome; ++frame) Step();
        return outcome.value_or("it never ended");
    }

    // The exception is caught inside the coroutine, around the await, and handed out as text, so
    // LoadError can return it after stepping the frames.
    static Engine::Routine Load(std::optional<std::string>* outcome) {
        try {
            co_await DataConfigs::LoadConfigs();
            *outcome = "";
        } catch (const std::exception& error) {
            *outcome = error.what();
        }
    }

    /// From now on the game reads a fresh copy of its data; this is the copy of one file.
    std::filesystem::path CopyOf(const std::string& name) {
        using Options = std::filesystem::copy_options;
        platform.assetFolder = assets.Path();
        // Overwriting restores files that an earlier call's test damaged or removed, so only the
        // latest damage is present. Without that option the second copy would fail on the files
        // already there.
        std::filesystem::copy(MOSAIQ_ASSET_DIR "/data", assets.Path() / "data",
                              Options::recursive | Options::overwrite_existing);
        return assets.Path() / "data" / (name + ".json");
    }

    // The tests damage files only in this folder, so the data under the source asset directory
    // stays as it is.
    Testing::TempFolder assets;
};

TEST_F(DesignerData, LoadsWithoutDecodingAPicture) {
    ASSERT_EQ(LoadError(), "");
    // Checked before any image is asked for, so a texture here could only come from loading the
    // configs.
    EXPECT_TRUE(fake.renderer->textures.empty());

    const NormalLevelConfigData& first = DataConfigs::NormalMapConfigData()->HardLevels.at(0);
    EXPECT_EQ(first.GameplayMap, "garden-hard");
    EXPECT_EQ(first.UnlockType, UnlockType::Default);
    EXPECT_EQ(first.WhiteMapImage()->path, "thumbnails/garden/white");
    EXPECT_EQ(DataConfigs::ItemDatabase()->TryGetItem(11)->Icon()->path, "items/11");

    const auto challenge = DataConfigs::DailyChallengeModeConfigData();
    EXPECT_EQ(challenge->GetMapIndex(challenge->MapConfigs[2]), 2);
    // The argument is a copy with the same content at another address. The index is found by
    // identity, so the element itself gives 2 and its copy gives -1.
    EXPECT_EQ(challenge->GetMapIndex(ChallengeMapConfigData(challenge->MapConfigs[2])), -1);

    const auto setting = DataConfigs::GameplaySetting();
    setting->delayShowCoffeeTimePerTimes = {1, 2, 3};
    // The count is clamped to the list: -1 takes the first entry, 1 takes the second, and 9 takes
    // the last, which is 3.
    for (const auto& [times, delay] : {std::pair{-1, 1}, {1, 2}, {9, 3}}) {
        EXPECT_EQ(setting->GetDelayShowCoffeeTimePerTimes(times), delay);
    }
}

TEST_F(DesignerData, AMissingOrBrokenFileIsNamed) {
    for (const std::string name :
         {"NormalModeConfigData", "DailyChallengeModeConfigData", "ExclusiveModeConfigData", "AlbumModeConfigData",
          "MedalModeConfigData", "PictureModeConfigData", "BonusPrizeConfigData", "ShopConfigData", "GameplaySetting",
          "DailyRewardFeatureConfigData", "ItemDatabase", "TutorialConfig", "LocalSaveLoadConfiguration"}) {
        std::filesystem::remove(CopyOf(name));
        EXPECT_THAT(LoadError(), HasSubstr(name + ".json"));
        // CopyOf first brings back the file removed above; then an array that is never closed
        // replaces its content, so this load fails on parsing and not on a missing file.
        Engine::Files::Write(CopyOf(name), "[1");
        EXPECT_THAT(LoadError(), HasSubstr(name + ".json"));
        log.TakeErrors(name);
    }
}

TEST_F(DesignerData, AValueThatTheGameCannotUseIsNamed) {
    // `pointer` is a JSON pointer into the file, `value` replaces what is there, and `problem` is
    // a piece of the message that must come back.
    struct Case {
        std::string file, pointer;
        Json value;
        std::string problem;
    };
    const Json none = Json::array();
    // Indices count from zero: DayConfigs/30 is the thirty-first entry, and numbering it 30 breaks
    // the run of days 1 to 31. Likewise, MilestoneConfigs/1 is the second milestone, and the
    // number 1 there no longer grows from the first.
    for (const auto& [file, pointer, value, problem] : std::vector<Case>{
             {"NormalModeConfigData", "/HardLevels", none, "HardLevels is empty"},
             {"NormalModeConfigData", "/NormalLevels/3/UnlockType", "Soon", "NormalLevels[3].UnlockType"},
             {"MedalModeConfigData", "/Levels/0/AdsNumber", 1.5, "Levels[0].AdsNumber"},
             {"AlbumModeConfigData", "/Levels", none, "Levels is empty"},
             {"PictureModeConfigData", "/Picture/BigPiece", nullptr, "Picture.BigPiece is missing"},
             {"DailyChallengeModeConfigData", "/MapConfigs", none, "MapConfigs is empty"},
             {"DailyChallengeModeConfigData", "/DayConfigs/30/DayNumber", 30, "days 1 to 31"},
             {"DailyRewardFeatureConfigData", "/DailyRewards", none, "DailyRewards is empty"},
             {"DailyRewardFeatureConfigData", "/ResetTime", "noon", "ResetTime"},
             {"BonusPrizeConfigData", "/MilestoneConfigs/1/MilestoneNumber", 1, "growing"},
             {"GameplaySetting", "/delayShowCoffeeTimePerTimes", none, "is empty"},
             {"ItemDatabase", "/collectors/0/items/0/type", "Gem", "Gem"},
             {"ItemDatabase", "/collectors/0/items", none, "the item 1"},
             {"LocalSaveLoadConfiguration", "/localStepConfigs/0/action", "Upto_2", "Upto_2"},
         }) {
        const auto path = CopyOf(file);
        Json document = Json::parse(Engine::Files::Read(path));
        // `at` throws when the path does not exist, so a renamed member stops the test instead of
        // quietly adding a new one that nobody reads.
        document.at(Json::json_pointer(pointer)) = value;
        Engine::Files::Write(path, document.dump());
        EXPECT_THAT(LoadError(), AllOf(HasSubstr(file + ".json"), HasSubstr(problem)));
        log.TakeErrors(file);
    }
}

TEST_F(DesignerData, EachClaimHasItsSourceAndCartAndIsSaved) {
    Launch();
    const Inventory::ItemList five{Inventory::MakeItem(1, 5)};
    NormalLevelConfigData normal;
    normal.ClaimRewards = five;
    ExclusiveLevelConfigData exclusive;
    exclusive.CompleteRewards = exclusive.ExtraRewards = five;
    AlbumLevelConfigData album;
    album.CompleteRewards = album.ExtraRewards = five;
    PieceItemConfigData piece;
    piece.CompleteRewards = piece.ExtraRewards = five;
    const DailyChallengeDayConfigData day{.ExtraRewards = five};

    auto& inventory = Inventory::ItemInventoryController::Instance();
    // The cart has to be in use before the first claim, because its amount is compared with
    // everything claimed since.
    inventory.StartUseCart("complete-reward");
    int total = 0;
    // The order matters, since the total runs on from case to case: 5 after the first claim and 40
    // after the eighth. Both picture claims report the same source.
    for (const auto& [source, claim] : std::vector<std::pair<std::string, Engine::Action>>{
             {"claim_normal_map", [&] { normal.ClaimExtraRewards(); }},
             {"complete_exclusive_map", [&] { exclusive.ClaimCompleteRewards(); }},
             {"extra_exclusive_map", [&] { exclusive.ClaimExtraRewards(); }},
             {"complete_album_map", [&] { album.ClaimCompleteRewards(); }},
             {"extra_album_map", [&] { album.ClaimExtraRewards(); }},
             {"complete_picture_map", [&] { piece.ClaimCompleteRewards(); }},
             {"complete_picture_map", [&] { piece.ClaimExtraRewards(); }},
             {"complete_daily_map", [&] { day.ClaimExtraRewards(); }},
         }) {
        claim();
        total += 5;
        EXPECT_EQ(TakeEvents().at(0), "earn_virtual_currency virtual_currency_name=medal value=5 source=" + source);
        // No save is called in between, so the claim itself must have written the inventory.
        EXPECT_EQ(StoredAmount(1), total);
        // The cart adds up equal items in one entry, so its first entry holds the running total
        // and not the last 5.
        EXPECT_EQ(inventory.GetCart("complete-reward")->at(0)->Amount(), total);
    }
}

TEST_F(DesignerData, BoxesAndSurprisesTurnIntoOtherItems) {
    Launch();
    auto& box = dynamic_cast<DailyBoxRewardConfig&>(*DataConfigs::ItemDatabase()->TryGetItem(31));
    box.Rewards = {Inventory::MakeItem(1, 3), Inventory::MakeItem(101, 1)};
    // Claiming zero boxes gives nothing, which is why item 101 can still be claimed afterwards.
    box.Claim(0, "gift", {});
    EXPECT_TRUE(Inventory::ItemData(101, 1).CanClaim());
    // Two boxes double each reward: 2 x 3 of item 1 and 2 x 1 of item 101. The box itself never
    // enters the inventory.
    box.Claim(2, "gift", {});
    EXPECT_EQ(OwnedAmount(1), 6);
    EXPECT_EQ(OwnedAmount(101), 2);
    EXPECT_EQ(OwnedAmount(31), 0);
    EXPECT_FALSE(Inventory::ItemData(101, 1).CanClaim());

    std::set<std::int64_t> glassesDrawn;
    for (int draw = 0; draw < 30; ++draw) {
        const std::int64_t before = OwnedAmount(11);
        // The three units turn into one kind together, so item 11 grows by 0 or by 3 and never by
        // 1 or 2.
        Give(21, 3);
        glassesDrawn.insert(OwnedAmount(11) - before);
    }
    EXPECT_THAT(glassesDrawn, testing::ElementsAre(0, 3));
    // One of each kind comes from the first launch, and 30 draws of 3 add 90, so 92 in all
    // whatever was drawn.
    EXPECT_EQ(OwnedAmount(11) + OwnedAmount(12), 2 + 30 * 3);
}

TEST_F(DesignerData, AHandOverStartsAfreshButForTheMapName) {
    Launch();
    // A reference to the shared object: the checks after Reset see the change through it, so Reset
    // must clear that object in place.
    auto& input = GameplayInputTransporter::Current();
    input = {.ModePlay = ModePlay::Medal, .IsHard = true, .MapName = "Pond"};
    input.CurMedalLevel = Saved<MedalModeSaveData>().Levels()[1];
    // CurRecord follows ModePlay, so in Medal mode it is the medal level; after the reset it is
    // null.
    EXPECT_EQ(input.CurRecord(), input.CurMedalLevel);

    GameplayInputTransporter::Reset();
    EXPECT_EQ(input.ModePlay, ModePlay::None);
    EXPECT_FALSE(input.IsHard || input.CurMedalLevel || input.CurRecord());
    EXPECT_EQ(input.MapName, "Pond");
}

TEST(ResetTime, IsATwelveHourTime) {
    // Both 0 and 12 are accepted as the hour after midnight, while 12:30 PM stays at 12 x 60 + 30
    // = 750 minutes.
    for (const auto& [text, minutes] :
         {std::pair{"0:01 AM", 1}, {"12:01 AM", 1}, {"7:00 AM", 420}, {"12:30 PM", 750}, {"11:59 PM", 1439}}) {
        EXPECT_EQ(LocalClock::ParseTimeOfDay(text), Engine::TimeSpan::FromMinutes(minutes)) << text;
    }
    // Each text breaks one rule or more: no time, no AM or PM, an hour above 12, a minute of 60, a
    // minus sign, or a dot for the colon.
    for (const char* text : {"", " AM", "7:00", "13:00 PM", "7:60 AM", "-1:00 AM", "7.00 AM"}) {
        EXPECT_FALSE(LocalClock::ParseTimeOfDay(text)) << text;
    }
}

}  // namespace
}  // namespace Mosaiq
