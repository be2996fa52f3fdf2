/*
 * Plays level records of several modes and compares three views of each step: the record in
 * memory, the saved JSON and the events sent. The fixture launches the game in its constructor; a
 * test then edits the loaded designer data in place, or sets the design hook and launches again
 * when the saves must be set up against the change. In the saved JSON, a state of 0 means
 * unlocked, 1 locked, 2 completed and 3 replayed after a win. Taking events empties the list, so a
 * bare TakeEvents call marks where the events under test begin.
 */
#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/data/saves/levels/album_mode_save_data.h"
#include "game/data/saves/levels/exclusive_mode_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game_data_test.h"

namespace Mosaiq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelRecords : public Testing::GameDataTest {
protected:
    LevelRecords() { Launch(); }

    static NormalModeSaveData& Normal() { return Saved<NormalModeSaveData>(); }
    static PictureItemSaveData& Picture() { return *Saved<PictureModeSaveData>().CurPicture(); }
    // Gives one of each sticker the level needs, through the inventory, which is what opens
    // picture pieces and, at the next launch, album levels.
    static void Collect(const StampLevelConfigData& config) {
        for (const int id : config.NeedStickers) Give(id, 1);
    }
};

TEST_F(LevelRecords, AFirstCompletionOpensTheNextLevelGrantsTheStampsAndReportsInOrder) {
    // The same stamp is listed twice, and each entry is granted, hence the stored amount of 2
    // below.
    DataConfigs::NormalMapConfigData()->NormalLevels[0].StampRewards = {105, 105};
    const auto level = Normal().NormalLevels()[0];
    level->Stick(4);
    level->Stick(1);
    // The level log shows 12 for this time: the fraction is cut off, not rounded up to 13.
    level->SetGameplayData({.timePlayed = 12.9F});

    // The return value is the level that this completion opened, and null when it opened none.
    EXPECT_EQ(level->CompleteLevel(), Normal().NormalLevels()[1]);
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Level unlock=level_2_normal_unlock", "checkpoint_map_normal_01",
                            "af_level_achieved af_level=1 af_modeplay=normal af_score=2 af_replay=False",
                            "level_complete level=01 modeplay=normal", "Level win=level_1_normal_win", "warehouse"));
    EXPECT_TRUE(log.Has(R"(LevelLog [0,12,0,"normal","Pass"])"));
    EXPECT_EQ(StoredAmount(105), 2);

    // A level already completed and one still locked both refuse: no result, no event and no
    // further stamps.
    EXPECT_EQ(level->CompleteLevel(), nullptr);
    EXPECT_EQ(Normal().NormalLevels()[2]->CompleteLevel(), nullptr);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_EQ(StoredAmount(105), 2);
}

TEST_F(LevelRecords, AReplayGrantsTheStampsAgainAndLeavesTheNextLevelAsItIs) {
    const auto level = Normal().NormalLevels()[0];
    level->Stick(0);
    // The first call returns level 2, which is completed in turn, so the replay of level 1 meets a
    // next level that is already won.
    level->CompleteLevel()->CompleteLevel();
    level->ReplayStickerLevel();
    // A replay empties the stickers and sets state 3, which still counts as won, so the progress
    // made behind it stays.
    EXPECT_EQ(Document("NormalModeSaveData")["nls"][0].dump(), R"({"s":3,"css":[],"an":0})");
    EXPECT_TRUE(level->IsWon());
    EXPECT_EQ(Normal().GetDefaulLevel(false), level);
    TakeEvents();

    EXPECT_EQ(level->CompleteLevel(), nullptr);
    // Compared with a first completion, the unlock, the checkpoint and the warehouse record are
    // missing.
    EXPECT_THAT(TakeEvents(), ElementsAre("af_level_achieved af_level=1 af_modeplay=normal af_score=0 af_replay=True",
                                          "level_complete level=01 modeplay=normal", "Level win=level_1_normal_win"));
    // One stamp for each of the two completions.
    EXPECT_EQ(StoredAmount(level->Config().StampRewards.at(0)), 2);
    EXPECT_EQ(Normal().NormalLevels()[1]->State(), LevelState::Completed);
    EXPECT_EQ(Normal().GetDefaulLevel(false), Normal().NormalLevels()[2]);
}

TEST_F(LevelRecords, ALevelThatMustBeBoughtDoesNotOpenByProgress) {
    // The record reads this at completion, so changing it after the launch is enough.
    DataConfigs::NormalMapConfigData()->HardLevels[1].UnlockType = UnlockType::Buy;
    EXPECT_EQ(Normal().HardLevels()[0]->CompleteLevel(), nullptr);
    EXPECT_TRUE(Normal().HardLevels()[1]->IsLocked());
    // With the second level locked, the default falls back to the first, although it is completed.
    EXPECT_EQ(Normal().GetDefaulLevel(true), Normal().HardLevels()[0]);
}

TEST_F(LevelRecords, EachModeReportsInItsOwnWordsAndSavesItsOwnModule) {
    // Keeps the completion of the second hard level from opening the third, whose unlock event
    // would upset the shared list of expected events. Clearing the piece's rewards likewise keeps
    // out the event for earning them.
    DataConfigs::NormalMapConfigData()->HardLevels[2].UnlockType = UnlockType::Buy;
    DataConfigs::PictureModeConfigData()->Picture.Pieces[1].CompleteRewards.clear();
    struct Case {
        std::shared_ptr<LevelRecord> level;
        std::string key, pointer, mode, levelMode, checkpoint;
    };
    // The words differ by event: exclusive levels call themselves "medal" in the Level events and
    // "exclusive" elsewhere, while medal levels use the "exclusive" checkpoint. An empty
    // checkpoint means that none is sent.
    for (const auto& [level, key, pointer, mode, levelMode, checkpoint] : std::vector<Case>{
             {Normal().HardLevels()[1], "NormalModeSaveData", "/hls/1/s", "hard", "hard", "hard"},
             {Saved<MedalModeSaveData>().Levels()[1], "MedalModeSaveData", "/ls/1/s", "medal", "medal", "exclusive"},
             {Saved<ExclusiveModeSaveData>().Levels()[1], "ExclusiveModeSaveData", "/ls/1/s", "exclusive", "medal",
              "exclusive"},
             {Saved<AlbumModeSaveData>().Levels()[1], "AlbumModeSaveData", "/ls/1/s", "album", "album", "album"},
             {Picture().Pieces()[1], "PictureModeSaveData", "/cp/ps/1/s", "picture", "picture", ""},
         }) {
        // Opens the level directly, which sends no unlock event.
        level->SetState(LevelState::Unlocked);
        level->LogStart();
        level->LogGameplayFail();
        level->CompleteLevel();

        Lines expected{"level_start level=02 modeplay=" + mode, "Level start=level_2_" + levelMode + "_start",
                       "warehouse"};
        if (!checkpoint.empty()) expected.push_back("checkpoint_map_" + checkpoint + "_02");
        expected.insert(
            expected.end(),
            {"af_level_achieved af_level=2 af_modeplay=" + mode + " af_score=0 af_replay=False",
             "level_complete level=02 modeplay=" + mode, "Level win=level_2_" + levelMode + "_win", "warehouse"});
        EXPECT_EQ(TakeEvents(), expected);
        // The log counts levels from 0, so the level named 02 in the events is 1 here.
        EXPECT_TRUE(log.Has("[1,0,0,\"" + mode + "\",\"Fail\"]")) << mode;
        EXPECT_TRUE(log.Has("[1,0,0,\"" + mode + "\",\"Pass\"]")) << mode;
        EXPECT_EQ(Document(key)[Engine::Json::json_pointer(pointer)], 2) << mode;
    }
}

TEST_F(LevelRecords, EachStickerIsSavedOnceAndLeavesTheWaitingOnes) {
    DataConfigs::NormalMapConfigData()->NormalLevels[0].GetMaxStickerNumber = 6;
    const auto level = Normal().NormalLevels()[0];
    // Slot 0 is already stuck when it comes with this list, so its entry stays. Sticking slot 2 is
    // new and marks both of its entries with -1, giving -1, 0, -1.
    std::vector waiting{2, 0, 2};
    level->Stick(0);
    level->Stick(0, waiting);
    level->Stick(2, waiting);
    EXPECT_THAT(waiting, ElementsAre(-1, 0, -1));
    EXPECT_EQ(Document("NormalModeSaveData")["nls"][0]["css"].dump(), "[0,2]");

    // Of the slots 0 to 5, the slots 1, 3, 4 and 5 are free, and the first three are handed out.
    EXPECT_EQ(level->GetWaitingStickers({}, 3), (std::vector{1, 3, 4}));
    // A slot already waiting keeps its place at the front, and the free ones follow. Asking for 9
    // gives just the four that are left.
    EXPECT_EQ(level->GetWaitingStickers({4}, 9), (std::vector{4, 1, 3, 5}));
    for (const int slot : {1, 3, 4, 5}) level->Stick(slot);
    // A full level answers with no list at all, not with an empty one.
    EXPECT_EQ(level->GetWaitingStickers({}, 3), std::nullopt);
}

TEST_F(LevelRecords, APurchaseTakesTheWholePriceOrNothing) {
    DataConfigs::MedalModeConfigData()->Levels[0].UnlockPrice = Inventory::MakeItem(1, 50);
    const auto level = Saved<MedalModeSaveData>().Levels()[0];
    Give(1, 49);
    // Drops the event for earning the medals, so that the check below sees what the purchase
    // sends.
    TakeEvents();
    EXPECT_EQ(static_cast<int>(level->BuyUnlock("list_map")), 11);
    EXPECT_TRUE(level->IsLocked());
    EXPECT_THAT(TakeEvents(), IsEmpty());

    // Brings the balance to exactly 50, which is enough and leaves 0.
    Give(1, 1);
    TakeEvents();
    EXPECT_EQ(level->BuyUnlock("list_map"), ErrorCode::Success);
    EXPECT_EQ(StoredAmount(1), 0);
    EXPECT_EQ(Document("MedalModeSaveData")["ls"][0]["s"], 0);
    EXPECT_THAT(
        TakeEvents(),
        ElementsAre("Level unlock=level_1_medal_unlock",
                    "spend_virtual_currency virtual_currency_name=Medal value=50 item_name=unlock_map source=list_map",
                    "warehouse"));
}

TEST_F(LevelRecords, TheLastAdUnlocks) {
    DataConfigs::MedalModeConfigData()->Levels[1].AdsNumber = 3;
    for (const int watched : {1, 2, 3, 4}) {
        Saved<MedalModeSaveData>().Levels()[1]->WatchAdsCompleted();
        EXPECT_EQ(Document("MedalModeSaveData")["ls"][1]["an"], watched);
        // Ads 1 and 2 leave the level locked and the third opens it with a single event. The
        // fourth is still counted, but opens and reports nothing more.
        EXPECT_EQ(Document("MedalModeSaveData")["ls"][1]["s"], watched < 3 ? 1 : 0);
        EXPECT_EQ(TakeEvents().size(), watched == 3 ? 1U : 0U);
    }
}

TEST_F(LevelRecords, AnAdsCountDamagedPastTheNumberOrUnreadableCostsNoProgressAndStillLetsTheAdsUnlock) {
    // Set through the hook because every round launches again and reloads the designer data.
    design = [] { DataConfigs::MedalModeConfigData()->Levels[1].AdsNumber = 3; };
    struct Case {
        Engine::Json stored;
        int adsToUnlock;
        const char* damage;
    };
    int kept = 0;
    // A count of 7 is past the needed 3 but raises no error, and one more ad opens the level. The
    // other three are reported and the count starts over, so all 3 ads are needed: a negative
    // number, a text, and a number far beyond the range of an int.
    for (const auto& [stored, adsToUnlock, damage] : {Case{7, 1, nullptr},
                                                      {-5, 3, "ls[1].an is below zero"},
                                                      {"2", 3, "ls[1].an is wrong"},
                                                      {1e300, 3, "ls[1].an is wrong"}}) {
        SCOPED_TRACE(stored.dump());
        auto document = Document("MedalModeSaveData");
        document["ls"][1]["an"] = stored;
        // A sticker is stored beside the bad count to show that the rest of the record survives.
        document["ls"][1]["css"] = {0};
        Store("MedalModeSaveData", document.dump());
        Launch();
        const auto level = Saved<MedalModeSaveData>().Levels()[1];
        EXPECT_THAT(level->CurStickerSaveDatas(), ElementsAre(0));
        if (damage) {
            EXPECT_EQ(log.TakeErrors(damage), 1);
            // Each damaged document is kept word for word under a key of its own: ".damaged"
            // first, then ".damaged.2" and ".damaged.3".
            EXPECT_EQ(
                Stored(++kept == 1 ? "MedalModeSaveData.damaged" : fmt::format("MedalModeSaveData.damaged.{}", kept)),
                document.dump());
        }
        for (int watched = 1; watched <= adsToUnlock; ++watched) {
            EXPECT_TRUE(level->IsLocked()) << "after " << watched - 1;
            level->WatchAdsCompleted();
        }
        EXPECT_FALSE(level->IsLocked());
        // Locks the level again for the next round, since this one has opened it.
        document["ls"][1]["s"] = 1;
        Store("MedalModeSaveData", document.dump());
    }
}

TEST_F(LevelRecords, TheChestGivesEachRandomMapOnce) {
    auto& exclusive = Saved<ExclusiveModeSaveData>();
    Give(1, 40);
    EXPECT_EQ(exclusive.Levels()[0]->BuyRandom("list_exclusive"), ErrorCode::Success);
    EXPECT_THAT(TakeEvents(), testing::Contains(testing::HasSubstr("item_name=unlock_random")));
    // The purchase pays for a draw and does not open the level it was made on; UnlockRandomLevel
    // opens a map.
    EXPECT_TRUE(exclusive.Levels()[0]->IsLocked());

    const int first = exclusive.UnlockRandomLevel()->MapIndex();
    Launch();
    auto& again = Saved<ExclusiveModeSaveData>();
    // Which map comes first is left to chance, so the order is not compared. The launch in between
    // shows that the first draw was saved.
    EXPECT_THAT((std::array{first, again.UnlockRandomLevel()->MapIndex()}), testing::UnorderedElementsAre(1, 2));
    EXPECT_FALSE(again.CanUnlockRandomLevel());
    EXPECT_EQ(again.UnlockRandomLevel(), nullptr);
}

TEST_F(LevelRecords, TheDebugUnlocksOpenAllThatIsReleased) {
    // Holds back the third level of each list; these must still be locked after the cheats.
    DataConfigs::NormalMapConfigData()->HardLevels[2].UnlockType = UnlockType::ComingSoon;
    DataConfigs::MedalModeConfigData()->Levels[2].UnlockType = UnlockType::Invisiable;
    DataConfigs::AlbumModeConfigData()->Levels[2].UnlockType = AlbumMapUnlockType::ComingSoon;
    // The completed level is stored as 0 at the end: the cheat sets it back to unlocked.
    Normal().HardLevels()[0]->CompleteLevel();
    Normal().CheatUnlockAll();
    Saved<MedalModeSaveData>().CheatUnlockAll();
    TakeEvents();
    Saved<AlbumModeSaveData>().CheatUnlockAll();
    Saved<PictureModeSaveData>().CheatUnlockAll();

    // The big picture is numbered after the six pieces, hence level 7.
    EXPECT_THAT(TakeEvents(), ElementsAre("Level unlock=level_7_picture_unlock"));
    EXPECT_EQ(OwnedAmount(101), 1);
    for (const auto& list : {Document("NormalModeSaveData")["hls"], Document("MedalModeSaveData")["ls"],
                             Document("AlbumModeSaveData")["ls"]}) {
        for (const int i : {0, 1, 2}) EXPECT_EQ(list[i]["s"], i == 2 ? 1 : 0) << list;
    }
    EXPECT_EQ(Document("PictureModeSaveData")["cp"]["bp"]["s"], 0);
}

TEST_F(LevelRecords, AnAlbumLevelOpensAtTheStartAfterItsLastSticker) {
    for (const auto& config : DataConfigs::AlbumModeConfigData()->Levels) Collect(config);
    // Collecting the last sticker is not enough for an album level: the check happens at the next
    // launch.
    EXPECT_TRUE(Saved<AlbumModeSaveData>().Levels()[0]->IsLocked());

    // The second level has all its stickers too, but stays locked because it is not released.
    design = [] { DataConfigs::AlbumModeConfigData()->Levels[1].UnlockType = AlbumMapUnlockType::ComingSoon; };
    Launch();
    EXPECT_THAT(TakeEvents(), ElementsAre("Level unlock=level_1_album_unlock", "Level unlock=level_3_album_unlock"));
    EXPECT_EQ(Stored("AlbumModeSaveData"), R"({"ls":[{"s":0,"css":[]},{"s":1,"css":[]},{"s":0,"css":[]}],"nst":true})");
}

TEST_F(LevelRecords, APieceOpensWithItsLastStickerAndTheBigOneWithTheLastPiece) {
    design = [] { DataConfigs::PictureModeConfigData()->Picture.Pieces.resize(3); };
    // Without this the launch would find the records stored for the full set of pieces instead of
    // starting from three.
    Engine::Prefs::DeleteKey("PictureModeSaveData");
    Launch();
    const auto& pieces = Picture().Pieces();
    // A marker that any save would overwrite. It survives the first sticker, so a sticker that
    // opens no piece writes nothing.
    Store("PictureModeSaveData", "not saved");
    Give(pieces[0]->Config().NeedStickers[0], 1);
    EXPECT_EQ(pieces[0]->Config().CollectedAlbumStickerNumber(), 1);
    EXPECT_EQ(Stored("PictureModeSaveData"), "not saved");

    Collect(pieces[0]->Config());
    pieces[0]->Stick(3);
    pieces[0]->CompleteLevel();
    Collect(pieces[1]->Config());
    EXPECT_EQ(Stored("PictureModeSaveData"), R"({"cp":{"ps":[{"s":2},{"s":0},{"s":1}],"bp":{"s":1}}})");
    TakeEvents();

    // Opens the third piece, and with it the big picture, which is numbered 4 here. The second
    // piece is open but not won, so the big picture waits for open pieces, not for completed ones.
    Collect(pieces[2]->Config());
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Level unlock=level_3_picture_unlock", "Level unlock=level_4_picture_unlock"));
    EXPECT_EQ(Document("PictureModeSaveData")["cp"]["bp"]["s"], 0);
}

TEST_F(LevelRecords, APieceIsRewardedOnceAndEachPlayStartsEmpty) {
    const auto piece = Picture().Pieces()[0];
    Collect(piece->Config());
    piece->Stick(1);
    piece->Play();
    // Play clears the slot stuck just before; a piece does not carry stickers from one play into
    // the next.
    EXPECT_FALSE(piece->IsSticked(1));

    const std::int64_t reward = piece->Config().CompleteRewards.at(0)->Amount();
    piece->CompleteLevel();
    EXPECT_EQ(StoredAmount(1), reward);
    piece->ReplayStickerLevel();
    piece->CompleteLevel();
    // The second completion adds nothing, unlike a normal level, which grants its stamps again on
    // a replay.
    EXPECT_EQ(OwnedAmount(1), reward);
}

}  // namespace
}  // namespace Mosaiq
