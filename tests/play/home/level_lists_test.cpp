/*
 * Plays through the level lists of the home scene and checks the result in the save data, the
 * visible texts and the analytics events. Tests often write progress straight into the saves, and
 * then redraw or reopen the panel before they look at its cards. The saves address a level by
 * index, the screen by its name, so a test that uses both relies on the order of the levels in the
 * configs.
 */
#include "engine/assets/sprite_cache.h"
#include "game/data/configs/data_configs.h"
#include "game/data/home_input_transporter.h"
#include "game/home/album/album_panel.h"
#include "game/home/exclusive/exclusive_panel.h"
#include "game/home/levels/home_panel.h"
#include "play/home/home_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelLists : public HomeTest {
protected:
    // Hands out a copy of the list's handle, not of the record behind it, so a call through it
    // changes the saved level itself.
    static auto Normal(int index) { return Saved<NormalModeSaveData>().NormalLevels().at(index); }
    static auto Medal(int index) { return Saved<MedalModeSaveData>().Levels().at(index); }
    static std::string PictureOn(std::string_view name) {
        return CardOf(name).Get<LevelCard>()->imgMap->sprite->Name();
    }

    void Redraw() {
        // Going to the other list and back makes the cards show what was changed behind them, and
        // ends on the Normal list.
        Tap("Hard");
        Tap("Normal");
    }
    template <class Panel>
    void Open() {
        PanelHUD::Instance()->HideAndShow(PanelHUD::Instance()->GetFrame<Panel>());
        game.Wait(0.3);
    }
    /// The gameplay scene is handed no level, says so and gives up.
    void ExpectToBounceHome() {
        // The tabs must go first: without this wait, ArriveHome could be content with the home
        // scene that is still being left.
        WaitUntilGone("Tabs");
        ArriveHome();
        EXPECT_EQ(log.TakeErrors(), 1);
    }
};

TEST_F(LevelLists, EachTabShowsItsPanelAloneAndTheBackKeyLeavesItThere) {
    // Home comes last because the test starts there, so each tap has to change the panel.
    for (const auto& [tab, panel] : {std::pair{"Tabs/Shop", "ShopPanel"},
                                     {"Tabs/Picture", "PicturePanel"},
                                     {"Tabs/Daily", "DailyChallengePanel"},
                                     {"Tabs/Home", "HomePanel"}}) {
        Tap(tab);
        game.Step(2);
        EXPECT_GT(TextsOn(Find(panel)).size(), 3) << "while it fades in";
        // Neither this tab nor the back key may lead away: the panel tapped before must still be
        // the only active one.
        Tap("Tabs/Soon");
        game.Press(Engine::Key::Back);
        ASSERT_EQ(PanelHUD::Instance()->GetActiveFrameCount(), 1);
        EXPECT_EQ(PanelHUD::Instance()->GetFrameOnTop()->Name(), panel);
    }
}

TEST_F(LevelLists, TheHeaderOpensTheShopTheSettingsAndTheConsole) {
    Tap("Medals/plus");
    Tap("Watch");
    WatchAd();
    Tap("Continue");
    EXPECT_EQ(HeaderMedals(), "20");
    Tap("gear");
    WaitFor("SettingPopup");
    game.Press(Engine::Key::Back);
    Tap("wrench");
    WaitFor("Type a command");
}

TEST_F(LevelLists, CardsShowProgressAndOnlyOpenLevelsStart) {
    Normal(0)->CompleteLevel();
    Normal(1)->Stick(0);
    Redraw();
    // Taken from the config, so that the expected counter follows the level's real number of
    // slots.
    const std::string slots = std::to_string(Normal(1)->Config().GetMaxStickerNumber);
    EXPECT_THAT(TextsOn(CardOf("Little Garden")), ElementsAre("Little Garden", "Completed"));
    EXPECT_THAT(TextsOn(CardOf("Coral Reef")), ElementsAre("Coral Reef", "<color=green>1</color>/" + slots));
    EXPECT_THAT(TextsOn(CardOf("Sunny Farm")), ElementsAre("Sunny Farm"));
    EXPECT_EQ(PictureOn("Little Garden"), "colour");
    EXPECT_EQ(PictureOn("Coral Reef"), "white");

    // Counted before the tap on the level that is not open yet. The later starts + 1 therefore
    // proves two things: that tap started nothing, and the double tap started one level, not two.
    const auto starts = Events("level_start").size();
    Tap("Sunny Farm");
    EXPECT_FALSE(IsAnyPopupOpen());
    DoubleTap(CardOf("Coral Reef"));
    EXPECT_EQ(ArriveInLevel().CurNormalLevel, Normal(1));
    EXPECT_EQ(Events("level_start").size(), starts + 1);

    GoHome();
    Tap("Hard");
    Tap("Little Garden");
    EXPECT_TRUE(ArriveInLevel().IsHard);
    EXPECT_EQ(Events("level_start").back(), R"({"level":"01","modeplay":"hard"})");
}

TEST_F(LevelLists, OnlyThumbnailsWithinReachAreHeldAndTheyAndTheMapsPicturesLeaveWithTheirScenes) {
    const auto isHeld = [](const std::string& thumbnail) {
        auto& cache = Engine::Global<Engine::Internal::SpriteCache>();
        return cache.FindTexture(cache.ImageOf(thumbnail)) != nullptr;
    };
    const auto isLoaded = [&isHeld](const auto& level) { return isHeld(ThumbnailOf(*level)); };
    // Two columns, and four rows with cells: two rows further down are ready, the far end is not.
    EXPECT_TRUE(isLoaded(Normal(9)));
    // With two cells to a row, index 9 lies in row 9 / 2 = 4, the first below rows 0 to 3, and
    // index 17 in row 8, beyond row 5, the last one kept ready.
    EXPECT_FALSE(isLoaded(Normal(17)));
    // Held as well, though the Medal tab has not been tapped: index 3 is in the second row of its
    // list.
    EXPECT_TRUE(isLoaded(Medal(3)));

    // Each drag moves the finger up by 500 pixels, so eight of them, with the coasting after each,
    // bring the far end into view. The wait lets the list come to rest before the cache is asked.
    for (int fling = 0; fling < 8; ++fling) game.Drag({150, 700}, {150, 200});
    game.Wait(1);
    EXPECT_TRUE(CanTouch(Find("Harbour City")));
    EXPECT_TRUE(isLoaded(Normal(17)));

    for (int fling = 0; fling < 8; ++fling) game.Drag({150, 200}, {150, 700});
    game.Wait(1);
    EXPECT_FALSE(isLoaded(Normal(17)));
    EXPECT_TRUE(isLoaded(Normal(9)));

    Tap("Little Garden");
    ArriveInLevel();
    // Also those that the cards in sight held until the scene was gone.
    EXPECT_THAT(HomePanel::Thumbnails(), testing::Each(testing::Not(testing::Truly(isHeld))));
    // And the map's pictures leave with the map.
    EXPECT_TRUE(isHeld("maps/garden/cover"));
    // The cover was still held just before this call, so it is leaving the gameplay scene that has
    // to release it.
    GoHome();
    EXPECT_FALSE(isHeld("maps/garden/cover"));
}

TEST_F(LevelLists, TheWheelScrollsTheListAboutThreeLinesANotchAndCoastsAsAfterAFling) {
    const Engine::SceneObject& content = CardOf("Coral Reef").GetInParents<Engine::ScrollView>()->content->Owner();
    // The content moves as a whole when the list scrolls, so its top edge tells the scroll
    // position; it gets smaller as the list moves up.
    const auto listTop = [&content] { return Drive::WindowRect(content).min.y; };
    const float start = listTop();
    const Engine::Vec2 overList{270, 600};
    game.Wheel(-1, overList);
    // Measured before any waiting, to compare with the full way of the notch. If a notch comes to
    // 80 pixels, less than 20 of them may be covered by now.
    const float firstFrame = start - listTop();
    game.Wait(2);
    const float notch = start - listTop();
    // Three lines of text of a 960-pixel screen.
    EXPECT_THAT(notch, testing::AllOf(testing::Gt(60), testing::Lt(120)));
    EXPECT_LT(firstFrame, notch / 4) << "it coasts rather than jumps";

    for (int click = 0; click < 10; ++click) game.Wheel(-1, overList);
    game.Wait(2.5);
    // One notch from before and ten more make eleven. With 80 pixels a notch that is 880, give or
    // take 80.
    EXPECT_NEAR(start - listTop(), 11 * notch, notch);
    Shot("home_after_eleven_notches");
    // Turned back further, it stops at the top as a fling does.
    for (int click = 0; click < 13; ++click) game.Wheel(1, overList);
    game.Wait(3);
    // Thirteen notches back after eleven forward ask for two more than there is room for, and
    // those two must leave no trace.
    EXPECT_NEAR(listTop(), start, 0.5F);
}

TEST_F(LevelLists, UnreleasedLevelsTakeNoTapsAndInvisibleOnesAreNotDrawn) {
    // A reference, so the edits below reach the configs that the cards are drawn from; Redraw then
    // makes them show.
    auto& configs = DataConfigs::NormalMapConfigData()->NormalLevels;
    configs[1].UnlockType = UnlockType::ComingSoon;
    configs[2].UnlockType = UnlockType::Invisiable;
    Redraw();
    EXPECT_FALSE(CardOf("Coral Reef").Get<Engine::Button>()->IsInteractable());
    EXPECT_FALSE(Sees("Sunny Farm"));
    // The level after the hidden one is still drawn, so an invisible level does not cut the list
    // short.
    EXPECT_TRUE(Sees("Seaside Day"));
}

TEST_F(LevelLists, HomeOpensWhereThePlayerCameFrom) {
    Normal(0)->SetState(LevelState::Completed);
    Normal(9)->ForceUnlockLevel(true);
    struct Case {
        HomeInputTransporter from;
        std::string panel;
        std::string inSight;
    };
    const auto hard = Saved<NormalModeSaveData>().HardLevels().at(14);
    for (const auto& [from, panel, inSight] : {
             // Only the first entry has to name its type, as the list's type is deduced from it.
             // The second entry gives the Normal mode with a level from the hard list, and expects
             // the Hard tab to be lit: the level decides there, not the mode.
             Case{{.PreModePlay = ModePlay::Preview}, "Normal/Face/On", "Toy Room"},
             {{.PreModePlay = ModePlay::Normal, .ScrollToNormalLevel = hard}, "Hard/Face/On", "Dragon's Castle"},
             {{.PreModePlay = ModePlay::Medal, .ScrollToMedalLevel = Medal(3)}, "Medal/Face/On", "Concert Night"},
             {{.PreModePlay = ModePlay::Picture}, "PicturePanel", "Piece1"},
             {{.PreModePlay = ModePlay::Challenge}, "DailyChallengePanel", "March"},
         }) {
        // Has to be set before GoHome loads the scene, which opens according to it.
        HomeInputTransporter::Current() = from;
        GoHome();
        EXPECT_TRUE(Sees(panel)) << panel;
        EXPECT_TRUE(Sees(inSight)) << inSight;
    }
}

TEST_F(LevelLists, APriceIsPaidOnceAndTooFewMedalsLeadToTheShop) {
    // One medal short of the price of 50, the closest case that must fail.
    SetMedals(49);
    Tap("Medal");
    Tap("50");
    WaitFor("Purchase Unsuccessful");
    Tap("SHOP");
    WaitFor("ShopPanel");
    EXPECT_TRUE(Medal(0)->IsLocked());
    EXPECT_EQ(HeaderMedals(), "49");

    // 110 - 50 leaves 60, enough to pay the price again. So if opening the level were charged too,
    // the balance of 60 checked at the end would show it.
    SetMedals(110);
    Tap("Tabs/Home");
    Tap("Medal");
    Tap("50");
    EXPECT_EQ(HeaderMedals(), "60");
    EXPECT_FALSE(Sees("50"));
    Tap(CardOf("Dinosaur Valley"));
    EXPECT_EQ(ArriveInLevel().CurMedalLevel, Medal(0));
    EXPECT_EQ(Medals(), 60);
    // Exactly one event: the purchase that failed must not have been recorded as spending.
    EXPECT_THAT(Events("spend_virtual_currency"), ElementsAre(HasSubstr(R"("source":"list_map")")));
}

TEST_F(LevelLists, OnlyAdsThatAreWatchedToTheEndCountTowardsAnUnlock) {
    Tap("Medal");
    // No ad comes up at all. The counter has to stay at 0/2, or the next tap would not find its
    // text.
    Ads().noFill = true;
    Tap("0/2");
    WaitFor("Ad unavailable at this time.<br>Please try again later.");
    Tap("OK");

    Ads().noFill = false;
    Tap("0/2");
    // Closing the ad early earns nothing either, so the third attempt still begins at 0/2.
    Tap("CloseAd");
    WaitFor("There was a problem showing the ad.<br>Please try again later.");
    Tap("OK");

    Tap("0/2");
    WatchAd();
    // This text exists only if the first ad watched to the end was counted.
    Tap("1/2");
    WatchAd();
    WaitUntilGone("1/2");
    EXPECT_THAT(TextsOn(CardOf("Desert Oasis")), ElementsAre("Desert Oasis", HasSubstr(">0</color>/")));
    // The warehouse takes the records of these ads, but remarks on their empty placement.
    game.Quit();
    log.TakeErrors("adWhere");
}

TEST_F(LevelLists, ACompletedLevelIsPreviewedOrPlayedAfresh) {
    // Gives Replay something to clear: the level must have no stickers at the end. Preview, in
    // between, must leave the Completed state alone.
    Normal(0)->Stick(0);
    Normal(0)->CompleteLevel();
    Redraw();
    DoubleTap(CardOf("Little Garden"));
    Tap("Preview");
    EXPECT_EQ(ArriveInLevel().ModePlay, ModePlay::Preview);
    EXPECT_EQ(GameplayInputTransporter::Current().PreviewGameplayMap, Normal(0)->Config().GameplayMap);
    EXPECT_EQ(Normal(0)->State(), LevelState::Completed);

    GoHome();
    Tap("Little Garden");
    Tap("Replay");
    EXPECT_EQ(ArriveInLevel().CurNormalLevel, Normal(0));
    EXPECT_EQ(Normal(0)->State(), LevelState::Replaying);
    EXPECT_EQ(Normal(0)->CollectedStickerNumber(), 0);
}

TEST_F(LevelLists, TheAlbumTellsWhichStickersAreMissing) {
    const auto level = Saved<AlbumModeSaveData>().Levels().at(0);
    const auto& needed = level->Config().NeedStickers;
    Grant(needed.at(0));
    Open<AlbumPanel>();
    EXPECT_THAT(TextsOn(CardOf("Forest Camp")), ElementsAre("Forest Camp", "1/4"));
    Tap("Forest Camp");
    EXPECT_FALSE(WaitFor("Body/Play").Get<Engine::Button>()->IsInteractable());
    game.Press(Engine::Key::Back);

    // Grants the first sticker a second time. Since the grants go straight to the save,
    // CheckUnlock is then called by hand to open the level.
    std::ranges::for_each(needed, Grant);
    Saved<AlbumModeSaveData>().CheckUnlock();
    Tap("Forest Camp");
    Tap("Play");
    ExpectToBounceHome();
    EXPECT_EQ(Events("level_start").back(), R"({"level":"01","modeplay":"album"})");

    level->CompleteLevel();
    Open<AlbumPanel>();
    Tap("Forest Camp");
    WaitFor("ReviewMapPopup");
}

TEST_F(LevelLists, TheExclusiveChestOpensOneLevelATapUntilNoneIsLeft) {
    const auto& levels = Saved<ExclusiveModeSaveData>().Levels();
    // Each level adds 0 or 1, so the sum is the number of levels that the chest has opened.
    const auto opened = [&] { return levels[1]->IsPlayable() + levels[2]->IsPlayable(); };
    const auto tapChest = [&] {
        game.Wait(1);
        Engine::Scenes::Find<ExclusivePanel>()->Refresh(levels[0], false);
        // The second tap must neither open another level nor take the price again, which the
        // counts and balances below would reveal.
        DoubleTap(CardOf("Surprise Picture"));
    };
    Open<ExclusivePanel>();
    // One medal short of the price of 40.
    SetMedals(39);
    Tap("Surprise Picture");
    Tap("CANCEL");
    EXPECT_EQ(opened(), 0);

    SetMedals(200);
    for (const int count : {1, 2}) {
        tapChest();
        EXPECT_EQ(opened(), count);
        // 200 - 40 = 160 after the first level, and 200 - 80 = 120 after the second. The attempt
        // with nothing left to open must keep it at 120.
        EXPECT_EQ(HeaderMedals(), std::to_string(200 - 40 * count));
    }
    game.Wait(1);
    Engine::Scenes::Find<ExclusivePanel>()->Refresh(levels[0], false);
    Tap("Surprise Picture");
    WaitFor("Can not open, because all maps unlocked");
    Tap("OK");
    EXPECT_EQ(Medals(), 120);

    Tap("Dinosaur Valley");
    ExpectToBounceHome();
    EXPECT_EQ(Events("level_start").back(), R"({"level":"02","modeplay":"exclusive"})");
}

}  // namespace
}  // namespace Testing
