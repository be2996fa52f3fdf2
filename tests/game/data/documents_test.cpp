/*
 * Pins down the exact text of the save documents and what a launch makes of them when they are
 * damaged, too short, too long or absent. Most tests launch the game, make progress, put altered
 * text or raw values into the fake preference store, launch again and compare the stored
 * documents, the log and the copies kept aside. The store is the state that carries over from one
 * launch to the next, so the order of storing, quitting and launching matters throughout. Many
 * tests shrink the design data first, so that whole documents can be written out or compared.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/data/saves/player/ads_save_data.h"
#include "game/data/saves/player/game_setting_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/data/saves/player/tutorial_save_data.h"
#include "game_data_test.h"

namespace Mosaiq {
namespace {

using Engine::Json;

// The preference keys that All compares. A save document whose key is not listed here would escape
// every snapshot.
const std::vector<std::string> kKeys{"GameSettingSaveData",       "IngameSaveData",     "AdsSaveData",
                                     "ItemInventorySaveData",     "NormalModeSaveData", "MedalModeSaveData",
                                     "ExclusiveModeSaveData",     "AlbumModeSaveData",  "PictureModeSaveData",
                                     "BonusPrizeSaveData",        "TutorialSaveData",   "DailyRewardFeatureSaveData",
                                     "DailyChallengeModeSaveData"};

class SaveDocuments : public Testing::GameDataTest {
protected:
    using Snapshot = std::map<std::string, std::string>;

    static Snapshot All() {
        Snapshot all;
        // The raw stored text is kept, so two snapshots are equal only if member order and number
        // format match too.
        for (const std::string& key : kKeys) all[key] = Stored(key);
        return all;
    }

    /// "KEY.damaged", "KEY.damaged.2", ... for as long as they go on.
    static std::vector<std::string> DamagedCopies(const std::string& key) {
        std::vector<std::string> copies;
        // The list size gives the next suffix: with one copy read, the next key is
        // "KEY.damaged.2". The search ends at the first key that does not exist.
        for (std::string aside = key + ".damaged"; Engine::Prefs::HasKey(aside);
             aside = fmt::format("{}.damaged.{}", key, copies.size() + 1)) {
            copies.push_back(Stored(aside));
        }
        return copies;
    }

    /// Few entries, and a single challenge map so that nothing is left to chance.
    static void SmallGame() {
        DataConfigs::NormalMapConfigData()->NormalLevels.resize(2);
        DataConfigs::NormalMapConfigData()->HardLevels.resize(1);
        // With this unlock type, the hard level keeps "s":1 even when the first normal level is
        // completed, as the first-launch test expects.
        DataConfigs::NormalMapConfigData()->HardLevels[0].UnlockType = UnlockType::Buy;
        DataConfigs::MedalModeConfigData()->Levels.resize(1);
        DataConfigs::ExclusiveModeConfigData()->Levels.resize(1);
        DataConfigs::AlbumModeConfigData()->Levels.resize(1);
        DataConfigs::PictureModeConfigData()->Picture.Pieces.resize(3);
        DataConfigs::DailyChallengeModeConfigData()->DayConfigs.resize(1);
        DataConfigs::DailyChallengeModeConfigData()->MapConfigs.resize(1);
        DataConfigs::DailyRewardFeatureConfigData()->DailyRewards.resize(2);
        DataConfigs::BonusPrizeConfigData()->MilestoneConfigs.resize(2);
    }

    static std::string Date(const std::string& utc) {
        // Builds the stored form of a date: the tick count with the sign bit set, which makes the
        // number in "v" negative.
        const auto v = Engine::DateTime::Parse(utc)->Ticks() | std::numeric_limits<std::int64_t>::min();
        return R"({"v":)" + std::to_string(v) + "}";
    }

    /// What the small game stores at its first launch, and once it has made progress.
    struct Progress {
        Snapshot fresh;
        Snapshot played;
    };
    // Runs one launch and takes both snapshots from it. The fresh one has to be taken before
    // MakeProgress, which changes the same documents.
    Progress PlaySmallGame() {
        design = SmallGame;
        Launch();
        Progress progress{.fresh = All()};
        MakeProgress();
        progress.played = All();
        return progress;
    }

    /// Quits, and leaves the flag that data was saved holding `flag`, or missing.
    void QuitWithFlag(const std::optional<Engine::PreferenceStore::Value>& flag) {
        constexpr auto kFlag = LocalSaveLoadManager::HAS_LOCAL_DATA_KEY;
        Quit();
        // The old value is erased first because emplace leaves an existing key untouched. With no
        // flag given, the key simply stays absent.
        fake.preferences->values.erase(kFlag);
        if (flag) fake.preferences->values.emplace(kFlag, *flag);
    }

    // Nothing here touches the exclusive, album or picture saves. A test that needs those to
    // differ from a fresh game has to add its own steps, as the damaged-part test does.
    static void MakeProgress() {
        Give(1, 70);
        Saved<NormalModeSaveData>().NormalLevels()[0]->Stick(2);
        Saved<MedalModeSaveData>().Levels()[0]->BuyUnlock("test");
        Saved<BonusPrizeSaveData>().AddSticker(3);
        Saved<DailyRewardFeatureSaveData>().ClaimReward(0, false);
        Saved<DailyChallengeModeSaveData>().PlayToday();
        Saved<IngameSaveData>().SetTutorialCompleted();
        Saved<TutorialSaveData>().Save({4, 4}, {});
        Saved<TutorialSaveData>().SetTutorialCompleted();
        Saved<AdsSaveData>().SetIsFirstShowAOA(false);
        Saved<GameSettingSaveData>().SetMusicVolume(0.3F);
        // Snapshots read the preference store and not the objects in memory, so whatever the calls
        // above have not stored yet must be written now.
        LocalSaveLoadManager::Instance().SaveData();
    }
};

TEST_F(SaveDocuments, OfAFirstLaunch) {
    design = SmallGame;
    Launch();
    const std::string now = Date("2026-03-05T14:07:09");
    // Compares text and not parsed JSON, so a renamed, reordered or added member fails. An empty
    // list of levels' stickers is written as [], but the absent infinite items as null. Both
    // next-reset dates fall on the following day, at 00:01 for the daily rewards and at 07:00 for
    // the bonus prize.
    EXPECT_EQ(
        All(),
        (Snapshot{
            {"GameSettingSaveData", R"({"sv":0.5,"se":true,"mv":0.5,"me":true,"uh":true,"ua":true,"uvf":true})"},
            {"IngameSaveData", R"({"ht":true,"ipfg":false,"ibnclc":false,"hsmf":false,"htdcfi":true,"huc":true})"},
            {"AdsSaveData", R"({"ifsaoa":true})"},
            {"ItemInventorySaveData", R"({"ids":[12,11],"ams":[1,1],"iii":null})"},
            {"TutorialSaveData", R"({"ltk":[],"ict":false})"},
            {"NormalModeSaveData",
             R"({"nls":[{"s":0,"css":[],"an":0},{"s":1,"css":[],"an":0}],"hls":[{"s":1,"css":[],"an":0}]})"},
            {"MedalModeSaveData", R"({"ls":[{"s":1,"css":[],"an":0}]})"},
            {"ExclusiveModeSaveData", R"({"ls":[{"s":1,"css":[],"an":0}]})"},
            {"AlbumModeSaveData", R"({"ls":[{"s":1,"css":[]}],"nst":false})"},
            {"PictureModeSaveData", R"({"cp":{"ps":[{"s":1},{"s":1},{"s":1}],"bp":{"s":1}}})"},
            {"DailyChallengeModeSaveData", R"({"days":[{"ic":false,"mi":0}],"cd":)" + now +
                                               R"(,"itp":false,"dsp":false,"rfpt":)" + now + R"(,"il":true})"},
            {"DailyRewardFeatureSaveData",
             R"({"dri":0,"nd":)" + Date("2026-03-06T00:01:00") + R"(,"ds":[{"ic":false},{"ic":false}]})"},
            {"BonusPrizeSaveData",
             R"({"mss":[{"ic":false},{"ic":false}],"cps":0,"pnd":)" + Date("2026-03-06T07:00:00") + "}"},
        }));

    const auto first = Saved<NormalModeSaveData>().NormalLevels()[0];
    for (const int slot : {0, 1, 2}) first->Stick(slot);
    // Completing the level moves its "s" from 0 to 2 and opens the next one, from 1 to 0. The
    // document is compared without a call to SaveData, so the level stores itself.
    first->CompleteLevel();
    EXPECT_EQ(Stored("NormalModeSaveData"),
              R"({"nls":[{"s":2,"css":[0,1,2],"an":0},{"s":0,"css":[],"an":0}],"hls":[{"s":1,"css":[],"an":0}]})");
}

TEST_F(SaveDocuments, ComeBackUnchangedAfterARestart) {
    Launch();
    MakeProgress();
    const Snapshot before = All();
    // The float is written in its short form. Widened to a double, 0.3F would read
    // 0.30000001192092896.
    EXPECT_THAT(before.at("GameSettingSaveData"), testing::HasSubstr(R"("mv":0.3,)"));
    // A second launch on the same store. It reads what the first one wrote and must not change a
    // byte of it.
    Launch();
    EXPECT_EQ(All(), before);
    EXPECT_EQ(OwnedAmount(1), StoredAmount(1));
    EXPECT_TRUE(Saved<TutorialSaveData>().CheckHasKey(4));
}

TEST_F(SaveDocuments, AResetKeepsOnlyTheAdsFlagTheFinishedTutorialAndTheClaimedDays) {
    design = SmallGame;
    Launch();
    // Starts from the fresh documents; the three parts that outlive a reset are then put in by
    // hand.
    Snapshot expected = All();
    MakeProgress();
    expected["AdsSaveData"] = R"({"ifsaoa":false})";
    // The finished flag stays, but the list of learned keys is emptied, although MakeProgress put
    // 4 into it.
    expected["TutorialSaveData"] = R"({"ltk":[],"ict":true})";
    // Read after MakeProgress and before the reset, so it holds the claimed day: this document has
    // to come through whole.
    expected["DailyRewardFeatureSaveData"] = Stored("DailyRewardFeatureSaveData");

    LocalSaveLoadManager::Instance().EaseAllData();
    EXPECT_EQ(All(), expected);
    // The inventory in memory starts again as well, without a new launch: the 70 medals are gone
    // and the first launch's single item 12 is back.
    EXPECT_EQ(OwnedAmount(1), 0);
    EXPECT_EQ(OwnedAmount(12), 1);
}

TEST_F(SaveDocuments, ADamagedPartIsFreshAndTheRestOfItsDocumentIsKept) {
    // The damage is at `part` + `inside`; `part` is what then starts afresh: a member, a record or a list.
    struct Case {
        std::string key, part, inside, damage;
    };
    // The table shows how far damage spreads. A bad "s" in "/nls/0" resets that whole record,
    // while a bad "/ls/0/an" resets just that member. The numbers test ranges: 4294967296 is 2^32,
    // one more than 32 bits can hold, and 9223372036854775807 is the largest signed 64-bit value,
    // which is no valid date.
    const std::vector<Case> cases{
        {"NormalModeSaveData", "/nls/0", "/s", R"("finished")"},
        {"NormalModeSaveData", "/nls/1", "", "5"},
        {"NormalModeSaveData", "/hls/0", "/css", "[0.5]"},
        {"NormalModeSaveData", "/hls", "", "{}"},
        {"MedalModeSaveData", "/ls/0/an", "", R"("x")"},
        {"ExclusiveModeSaveData", "/ls", "", "null"},
        {"AlbumModeSaveData", "/ls/0", "/s", "9"},
        {"PictureModeSaveData", "/cp/ps/1", "/s", "-1"},
        {"PictureModeSaveData", "/cp/ps", "", "3"},
        {"PictureModeSaveData", "/cp/bp", "", "null"},
        {"PictureModeSaveData", "/cp", "", "7"},
        {"DailyChallengeModeSaveData", "/days/0", "/ic", "1"},
        {"DailyChallengeModeSaveData", "/itp", "", R"("yes")"},
        {"DailyChallengeModeSaveData", "/cd", "", R"({"v":true})"},
        {"DailyChallengeModeSaveData", "/rfpt", "", "1"},
        {"DailyRewardFeatureSaveData", "/nd", "", R"({"v":9223372036854775807})"},
        {"BonusPrizeSaveData", "/pnd", "", "{}"},
        {"DailyRewardFeatureSaveData", "/ds/0", "", "[]"},
        {"DailyRewardFeatureSaveData", "/dri", "", "4294967296"},
        {"BonusPrizeSaveData", "/mss/0", "/ic", R"("no")"},
        {"BonusPrizeSaveData", "/cps", "", R"("9")"},
        {"GameSettingSaveData", "/mv", "", R"("loud")"},
        {"IngameSaveData", "/ht", "", "0"},
        {"AdsSaveData", "/ifsaoa", "", "[]"},
        {"ItemInventorySaveData", "/iii", "", R"({"12":1})"},
        {"TutorialSaveData", "/ltk", "", "3"},
        {"TutorialSaveData", "/ict", "", R"("done")"},
    };
    design = SmallGame;
    Launch();
    const Snapshot fresh = All();
    MakeProgress();
    // MakeProgress leaves some documents as they were at the first launch. These steps change them
    // too, since otherwise a reset of the whole document would look the same as a reset of one
    // part.
    Saved<NormalModeSaveData>().NormalLevels()[0]->CompleteLevel();
    Saved<NormalModeSaveData>().HardLevels()[0]->ForceUnlockLevel(true);
    Saved<ExclusiveModeSaveData>().Levels()[0]->ForceUnlockLevel(true);
    Saved<AlbumModeSaveData>().CheatUnlockAll();
    Saved<DailyRewardFeatureSaveData>().DoNextDay(true);
    Saved<BonusPrizeSaveData>().MilestoneSaveDatas()[0]->SetIsClaimed(true);
    Saved<GameSettingSaveData>().SetUseHaptic(false);
    Saved<IngameSaveData>().SetHasShowMedalFeature(true);
    Saved<PictureModeSaveData>().CurPicture()->CheatUnlockAll();
    Saved<DailyChallengeModeSaveData>().Days()[0]->SetCompleteAndClaimReward();
    LocalSaveLoadManager::Instance().SaveData();
    const Snapshot played = All();

    // Puts every document back to the played state, replaces one part of one of them and launches.
    // It returns the text as stored before the launch, which is what the copy kept aside must
    // equal.
    const auto launchWith = [&](const std::string& key, const std::string& part, const Json& value) {
        for (const auto& [otherKey, otherText] : played) Store(otherKey, otherText);
        // The copy of the previous case has to go, or the next one would be stored under a
        // numbered key and the check would read the old text.
        Engine::Prefs::DeleteKey(key + ".damaged");
        Json document = Json::parse(played.at(key));
        document[Json::json_pointer(part)] = value;
        Store(key, document.dump());
        Launch();
        return document.dump();
    };
    for (const auto& [key, part, inside, damage] : cases) {
        SCOPED_TRACE(key + part + inside + " " + damage);
        const Json freshPart = Json::parse(fresh.at(key))[Json::json_pointer(part)];
        // Guards the test itself: if the played document equalled the fresh one, losing all of it
        // would go unnoticed.
        ASSERT_NE(played.at(key), fresh.at(key)) << "nothing to lose";

        // The expectation comes from a real launch with the fresh part put in by hand, so any
        // adjustment made while loading is the same on both sides. That document is valid, so no
        // error may be logged.
        launchWith(key, part, freshPart);
        const Snapshot asIfFresh = All();
        EXPECT_EQ(log.TakeErrors(key), 0);

        const std::string damaged = launchWith(key, part + inside, Json::parse(damage));
        EXPECT_EQ(All(), asIfFresh);
        // The whole document is kept aside as it was, not just the damaged part.
        EXPECT_EQ(Stored(key + ".damaged"), damaged);
        EXPECT_EQ(log.TakeErrors(key), 1);
    }
}

TEST_F(SaveDocuments, OneThatIsNoObjectIsKeptAsideAndOnlyItsModuleStartsAgain) {
    const auto [fresh, played] = PlaySmallGame();
    // Valid, but so deep that an ordered object copying it as it grows would overflow the stack.
    const std::string deep = R"({"nls":)" + std::string(70'000, '[') + std::string(70'000, ']') + R"(,"hls":[]})";

    for (const std::string& key : kKeys) {
        // Three ways not to be an object: text cut off in the middle, a list at the top, and
        // nesting 70,000 levels deep.
        for (const std::string& text : {std::string(R"({"ls":[{"s)"), std::string("[]"), deep}) {
            SCOPED_TRACE(key + " " + text.substr(0, 20));
            for (const auto& [otherKey, otherText] : played) Store(otherKey, otherText);
            Store(key, text);
            Launch();

            Snapshot expected = played;
            // Only the module with the bad document falls back to its first-launch state; the
            // other twelve keep their progress.
            expected[key] = fresh.at(key);
            EXPECT_EQ(All(), expected);
            EXPECT_EQ(log.TakeErrors(key), 1);
        }
        // The copies are not deleted between the rounds, so they pile up in the order of the
        // damage, and a later one never replaces an earlier one.
        EXPECT_EQ(DamagedCopies(key), (std::vector<std::string>{R"({"ls":[{"s)", "[]", deep}));
    }
}

TEST_F(SaveDocuments, AValueThatIsNoTextIsDamageAndEveryDamagedOneIsKeptOnce) {
    using Value = Engine::PreferenceStore::Value;
    const auto [fresh, played] = PlaySmallGame();

    // The same value twice is kept once.
    const std::pair<Value, std::string> cases[] = {{std::int64_t{7}, "7"}, {0.5F, "0.5"}, {std::monostate{}, "NULL"},
                                                   {std::string(), ""},    {"[]", "[]"},  {std::int64_t{7}, "7"}};
    // The inventory is the one module that starts empty, not from its defaults, when it has no document.
    for (const std::string key : {"ItemInventorySaveData", "NormalModeSaveData"}) {
        for (const auto& [value, text] : cases) {
            SCOPED_TRACE(key + " " + text);
            for (const auto& [otherKey, otherText] : played) Store(otherKey, otherText);
            // The value goes straight into the fake store, because it may be a number or NULL and
            // not text. The game has quit by then, so nothing running can write over it before the
            // launch.
            Quit();
            // The played text has just been stored under this key, so the value must replace it; a
            // plain insert would leave the text there.
            fake.preferences->values.insert_or_assign(key, value);
            Launch();

            Snapshot expected = played;
            expected[key] = fresh.at(key);
            EXPECT_EQ(All(), expected);
            EXPECT_EQ(log.TakeErrors(key), 1);
        }
        // Six rounds leave five copies, because the second 7 is already kept. NULL is kept as the
        // text "NULL" and the numbers as their digits.
        EXPECT_EQ(DamagedCopies(key), (std::vector<std::string>{"7", "0.5", "NULL", "", "[]"}));
    }
}

TEST_F(SaveDocuments, AFlagThatSaysThereIsNoSaveCostsNoDocument) {
    using Value = Engine::PreferenceStore::Value;
    constexpr auto kFlag = LocalSaveLoadManager::HAS_LOCAL_DATA_KEY;
    const auto [fresh, played] = PlaySmallGame();

    // Absent, zero, another number, and a text instead of a number: the documents are read in each
    // case, and the launch puts the flag back to the integer 1.
    for (const auto& flag : {std::optional<Value>(), std::optional<Value>(std::int64_t{0}),
                             std::optional<Value>(std::int64_t{2}), std::optional<Value>("1")}) {
        QuitWithFlag(flag);
        Launch();
        EXPECT_EQ(All(), played);
        EXPECT_EQ(Engine::Prefs::GetInt(kFlag), 1);
    }

    // Only a module without a document starts from its defaults, and the inventory's are the first launch's.
    QuitWithFlag(std::nullopt);
    // Erased after the quit and with the flag absent too, so the inventory is the one module that
    // finds no document.
    fake.preferences->values.erase("ItemInventorySaveData");
    Launch();
    Snapshot expected = played;
    expected["ItemInventorySaveData"] = fresh.at("ItemInventorySaveData");
    EXPECT_EQ(All(), expected);
}

TEST_F(SaveDocuments, ANullDocumentIsDamageThatIsKeptWhateverTheFlagSays) {
    using Value = Engine::PreferenceStore::Value;
    const auto [fresh, played] = PlaySmallGame();

    // NULL is no text that the game writes, so the module has a document, a damaged one, and does not start afresh
    // unseen.
    for (const auto& flag : {std::optional<Value>(), std::optional<Value>(std::int64_t{0})}) {
        // The previous round ended with a fresh normal-mode document, so the played ones are
        // stored again before the value is replaced.
        for (const auto& [key, text] : played) Store(key, text);
        QuitWithFlag(flag);
        fake.preferences->values.insert_or_assign("NormalModeSaveData", std::monostate{});
        Launch();

        Snapshot expected = played;
        expected["NormalModeSaveData"] = fresh.at("NormalModeSaveData");
        EXPECT_EQ(All(), expected);
        EXPECT_EQ(log.TakeErrors("NormalModeSaveData is damaged: it is NULL"), 1);
    }
    // Both rounds damage the document in the same way, so one copy is enough.
    EXPECT_EQ(DamagedCopies("NormalModeSaveData"), std::vector<std::string>{"NULL"});
}

TEST_F(SaveDocuments, AnInventoryWhoseListsDisagreeGivesOnlyItsInfiniteItems) {
    Launch();
    // Three ids but two amounts: there is no telling which amount belongs to which id, so neither
    // list is used. The infinite list stands on its own and still gives item 12.
    const std::string text = R"({"ids":[1,11,12],"ams":[5,5],"iii":[12]})";
    Store("ItemInventorySaveData", text);
    Launch();
    EXPECT_EQ(log.TakeErrors("differ in length"), 1);
    EXPECT_EQ(Stored("ItemInventorySaveData.damaged"), text);

    // The launch after the repair shows that the state lasts: the two lists are written as null
    // and the infinite item is still there.
    Launch();
    EXPECT_EQ(Stored("ItemInventorySaveData"), R"({"ids":null,"ams":null,"iii":[12]})");
    EXPECT_EQ(OwnedAmount(1), 0);
    // An infinite item is reported as a very large amount, so the check asks for more than a
    // million and not for an exact number.
    EXPECT_GT(OwnedAmount(12), 1'000'000);
}

TEST_F(SaveDocuments, AnAmountBelowZeroOrUnreadableIsZeroAndCostsNoOtherItem) {
    // Medals, then a glass and a compass from the first launch, and the compass without end.
    struct Case {
        std::string ids, amounts, infinite;
        std::int64_t medals, glasses;
    };
    Launch();
    // An amount that is negative, beyond 64 bits (1e300, or 18446744073709551616, which is 2^64)
    // or a text counts as 0. An id that is a text costs only its own item: the amounts after it
    // keep their places, so medals stay at 70. In the infinite list, "12", 12.5 and [12] are
    // passed over and the plain 12 still counts.
    for (const auto& [ids, amounts, infinite, medals, glasses] : {
             Case{"[1,11,12]", "[-1000,1,1]", "[12]", 0, 1},
             {"[1,11,12]", "[70,-1,1]", "[12]", 70, 0},
             {"[1,11,12]", "[1e300,1,1]", "[12]", 0, 1},
             {"[1,11,12]", "[18446744073709551616,1,1]", "[12]", 0, 1},
             {"[1,11,12]", R"([70,"40",1])", "[12]", 70, 0},
             {R"([1,"11",12])", "[70,1,1]", "[12]", 70, 0},
             {"[1,11,12]", "[70,1,1]", R"(["12",12.5,[12],12])", 70, 1},
         }) {
        const std::string text = R"({"ids":)" + ids + R"(,"ams":)" + amounts + R"(,"iii":)" + infinite + "}";
        SCOPED_TRACE(text);
        Store("ItemInventorySaveData", text);
        Launch();
        // One error per document, however many entries in it are bad.
        EXPECT_EQ(log.TakeErrors("ItemInventorySaveData is damaged"), 1);
        EXPECT_EQ(OwnedAmount(1), medals);
        EXPECT_EQ(OwnedAmount(11), glasses);
        EXPECT_GT(OwnedAmount(12), 1'000'000);

        // A win adds to what was read, not to what was stored.
        Give(1, 20);
        Launch();
        // For the stored -1000 this gives 0 + 20 = 20 and not -980.
        EXPECT_EQ(StoredAmount(1), medals + 20);
        // The repaired document was written back, so this launch finds nothing to complain about.
        EXPECT_EQ(log.TakeErrors(), 0);
    }
}

TEST_F(SaveDocuments, AStickerCountBelowZeroIsZero) {
    Launch();
    Json document = Document("BonusPrizeSaveData");
    document["cps"] = -5;
    Store("BonusPrizeSaveData", document.dump());
    Launch();
    EXPECT_EQ(log.TakeErrors("BonusPrizeSaveData is damaged: cps is below zero"), 1);
    EXPECT_EQ(Saved<BonusPrizeSaveData>().CurPrizeSticker(), 0);
    Saved<BonusPrizeSaveData>().AddSticker(2);
    // The stored -5 was read as 0, so two stickers make 2 of 25; carried on from -5, the count
    // would be -3.
    EXPECT_FLOAT_EQ(Saved<BonusPrizeSaveData>().GetCurrentPrizeProgress(), 2.0F / 25);
}

TEST_F(SaveDocuments, ShortListsAreExtendedAndSurplusRecordsStayStored) {
    const std::string tooManyLevels = ": Number of LevelSave > Number of StickerConfig";
    struct Case {
        std::string key, list, error;
    };
    Launch();
    for (const auto& [key, list, error] : std::vector<Case>{
             {"NormalModeSaveData", "/nls", "NormalMapSaveData Validate Normal" + tooManyLevels},
             {"NormalModeSaveData", "/hls", "NormalMapSaveData Validate Hard" + tooManyLevels},
             {"MedalModeSaveData", "/ls", "MedalModeConfigData Validate Normal" + tooManyLevels},
             {"ExclusiveModeSaveData", "/ls", "ExclusiveModeSaveData Validate Normal" + tooManyLevels},
             {"AlbumModeSaveData", "/ls", "AlbumModeSaveData Validate: Number of LevelSave > Number of LevelConfig"},
             {"PictureModeSaveData", "/cp/ps", "PictureModeSaveData Validate"},
             {"DailyChallengeModeSaveData", "/days", "Validate: Number of DaySave > Number of DayConfig"},
             {"DailyRewardFeatureSaveData", "/ds", "DailyRewardFeatureSaveData Validate"},
             {"BonusPrizeSaveData", "/mss", "BonusPrizeSaveData Validate"},
         }) {
        SCOPED_TRACE(key + list);
        const Json::json_pointer at(list);
        Json document = Document(key);
        // The document comes from a launch with the full design data, so this is the length that a
        // shortened list must grow back to.
        const std::size_t length = document[at].size();

        document[at].push_back(document[at][0]);
        Store(key, document.dump());
        Launch();
        EXPECT_EQ(log.TakeErrors(error), 1);
        // A record too many is reported, but it is neither dropped nor changed: the text that
        // comes back has the same content, the surplus included.
        EXPECT_EQ(Document(key), document);

        // Cuts the list to its first record. The launch has to add the others and leave this one
        // as it is. Json::array is spelled out to make sure that the result is a list with one
        // element.
        document[at] = Json::array({document[at][0]});
        Store(key, document.dump());
        Launch();
        EXPECT_EQ(Document(key)[at].size(), length);
        EXPECT_EQ(Document(key)[at][0], document[at][0]);
    }
}

TEST_F(SaveDocuments, SurplusLevelsAreNeverUsedAndTheHardListIsStillChecked) {
    design = SmallGame;
    Launch();
    // Three normal records for two levels, and no hard record for one level. The error about the
    // normal list must not end the check early, so the hard list still has to grow to one.
    Store("NormalModeSaveData", R"({"hls":[],"nls":[{"s":2},{"s":0},{"s":1,"an":7}]})");
    Launch();
    EXPECT_EQ(log.TakeErrors("Validate Normal"), 1);

    auto& save = Saved<NormalModeSaveData>();
    EXPECT_EQ(save.NormalLevels().size(), 2U);
    EXPECT_EQ(save.HardLevels().size(), 1U);
    // Completing a level returns the next one. The second level is the last that the design knows,
    // so the result is null even though a third record is stored.
    EXPECT_EQ(save.NormalLevels()[1]->CompleteLevel(), nullptr);
    save.CheatUnlockAll();
    // Unlocking everything passes the surplus record by: "s" stays 1 and "an" stays 7. Only the
    // absent "css" is filled in as an empty list when the document is written.
    EXPECT_EQ(Document("NormalModeSaveData")["nls"][2].dump(), R"({"s":1,"css":[],"an":7})");
}

TEST_F(SaveDocuments, IndicesOutOfRangeBecomeValid) {
    Launch();
    // One index below the range and one above it, each put into three documents before a single
    // launch.
    for (const int index : {-3, 99}) {
        for (const auto& [key, pointer, value] : std::vector<std::tuple<std::string, std::string, Json>>{
                 {"DailyChallengeModeSaveData", "/days/4/mi", index},
                 {"DailyRewardFeatureSaveData", "/dri", index},
                 {"NormalModeSaveData", "/nls/0/css", {3, index, 1, 3}},
             }) {
            Json document = Document(key);
            document[Json::json_pointer(pointer)] = value;
            Store(key, document.dump());
        }
        Launch();
        // Days are asked for by number and stored by index, so day 5 is the record "/days/4"
        // changed above.
        EXPECT_NE(Saved<DailyChallengeModeSaveData>().GetDailyChallenge(5)->MapConfig().MapName, "");
        EXPECT_TRUE(Saved<DailyRewardFeatureSaveData>().CanClaimToDay());
        // From {3, index, 1, 3} the invalid slot and the second 3 are dropped, and the rest keeps
        // its order: 3, 1.
        EXPECT_THAT(Saved<NormalModeSaveData>().NormalLevels()[0]->CurStickerSaveDatas(), testing::ElementsAre(3, 1));
    }
}

TEST_F(SaveDocuments, EachLessonSavesItsOwnFlag) {
    Launch();
    for (const auto& [finish, flag] : {std::pair{&IngameSaveData::SetTutorialCompleted, "ht"},
                                       {&IngameSaveData::SetBinoCularClicked, "ibnclc"},
                                       {&IngameSaveData::SetDailyClickItemComplete, "htdcfi"},
                                       {&IngameSaveData::SetClickCompass, "huc"}}) {
        // Read again for each lesson, so the flags flipped earlier are part of the expectation and
        // a call that changes a second flag is caught.
        Json expected = Document("IngameSaveData");
        // Flipped and not set to a fixed value, because the flags start out differently: at a
        // first launch "ht" is true and "ibnclc" is false.
        expected[flag] = !expected[flag].get<bool>();
        (Saved<IngameSaveData>().*finish)();
        EXPECT_EQ(Document("IngameSaveData"), expected);
    }
}

}  // namespace
}  // namespace Mosaiq
