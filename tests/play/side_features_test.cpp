/*
 * Tests the extras around a level: the stars that fly to the gift, the balloon with its offer and
 * the coffee break. Their timing comes from shared settings, which the tests narrow so that an
 * event is certain or impossible. Two kinds of time are in play: Idle moves the device's clock on,
 * while game.Wait runs the game. Rewards are checked after a restart to home, so they must have
 * been saved.
 */
#include "game/gameplay/side_features/balloon_offer.h"
#include "game/gameplay/side_features/experiment_fx_manager.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using namespace Gameplay::Scripts;
using testing::ElementsAre;

constexpr auto kAd = "Ad placeholder";
constexpr auto kBreak = "Coffee time";

class SideFeatures : public LevelTest {
protected:
    void SetUp() override { StartAtHome(); }

    static HotAirBalloon& Balloon() { return *GameplayManager::Instance()->balloon->balloon; }

    // Changes settings that the running level goes on reading. In these tests a rate of 0 keeps
    // the balloon away and 101 sends it up whenever it may fly.
    static void SetBalloon(Engine::Vec2 window, float rate) {
        Setting().pieceCompletedToSpawnBalloonRange = window;
        Setting().spawnBalloonRate = rate;
    }

    void Idle(double seconds) { game.Device().Advance(Engine::TimeSpan::FromSeconds(seconds)); }

    // The piece is made ready first and placed after the idle time, so it is the placing that
    // meets the long gap. Each call uses up one piece, which callers must allow for when they
    // count.
    bool BreakComesAfter(double seconds) {
        player.Prepare();
        Idle(seconds);
        player.Place();
        game.Wait(0.5);
        return Sees(kBreak);
    }
};

TEST_F(SideFeatures, StarsFlyFromEveryStickerToTheGift) {
    Open("garden");
    int arrived = 0;
    ExperienceStar::OnMovedToGift().Add(&Board(), [&arrived] { ++arrived; });
    player.Place(6);
    // Forgets the stars of earlier pieces that have already landed, so that the count covers those
    // still in the air.
    arrived = 0;
    game.Wait(0.15);
    Shot("stars");
    // These pointers are used after the stars have left the screen, which relies on the objects
    // being hidden and not destroyed.
    const std::vector<Engine::SceneObject*> stars = FindAll("Stars/Star");
    WaitUntilGone("Stars/Star", 2);
    EXPECT_EQ(arrived, 5);
    for (const auto* star : stars) EXPECT_TRUE(Drive::WindowRect(Find("Prize")).Contains(CentreOf(*star)));
}

TEST_F(SideFeatures, TheBalloonFliesOnlyInItsWindowAndTwiceAtMost) {
    SetBalloon({2, 3}, 0);
    Open("reef");
    player.Place(3);
    Setting().spawnBalloonRate = 101;
    std::vector<int> flights;
    for (int piece = 4; piece <= 11; ++piece) {
        player.Place();
        flights.push_back(Balloon().CountPlayTime());
    }
    // One number for each piece from 4 to 11: the first flight comes with piece 6, the second with
    // piece 8, and the three pieces after that bring no third.
    EXPECT_THAT(flights, ElementsAre(0, 0, 1, 1, 2, 2, 2, 2));

    WaitFor("Homeward");
    WaitUntilGone("Balloon");
    // On its way home the balloon leaves over the left edge.
    EXPECT_LT(CentreOf(Balloon().Owner()).x, 0);
}

TEST_F(SideFeatures, TheBalloonPaysTwoOfItsToolOnceForAWatchedAd) {
    SetBalloon({1, 1}, 101);
    Open("reef");
    player.Place();
    game.Wait(3);
    Shot("balloon");
    // Either tool may be on offer, so it is read from the icon and decides what the rest of the
    // test expects.
    const bool offersCompass = Balloon().icons.front()->sprite->Name() == "compass";
    Tap(Find("Outward"));
    Tap("CloseAd");
    WaitUntilGone(kAd);
    // An ad closed early pays nothing: still one glass and one compass.
    EXPECT_EQ(Glasses() + Compasses(), 2);

    DoubleTap("Balloon");
    WatchAd();
    // Another tap where the balloon was, after the double tap before the ad. All of them together
    // must pay once, so the offered tool goes from 1 to 3 and the other stays at 1.
    game.Tap(CentreOf(Balloon().Owner()));
    game.Wait(0.6);
    EXPECT_FALSE(Sees("Balloon") || Sees(kAd));
    EXPECT_TRUE(Sees(offersCompass ? "compass/Face/Number" : "glass/Face/Number"));
    EXPECT_EQ(Tracked(offersCompass ? "button_balloon_compass" : "button_balloon_binoculars"), 1);
    RestartToHome();
    EXPECT_EQ(Compasses(), offersCompass ? 3 : 1);
    EXPECT_EQ(Glasses(), offersCompass ? 1 : 3);
}

TEST_F(SideFeatures, ADeclinedBreakLengthensTheGapAndAWatchedOnePaysAndShortensIt) {
    Setting().delayShowCoffeeTimePerTimes = {60, 120};
    Setting().CoffeeTimeRewards = {Inventory::MakeItem(ItemInventoryConstantID::MEDAL_ID, 15)};
    Open("reef");
    // The first gap is 60 seconds: 50 is too short, and 10 more reach it. Declining moves on to
    // 120, so 110 is too short and again 10 more do it. Watching the ad brings the gap back to 60.
    EXPECT_FALSE(BreakComesAfter(50));
    ASSERT_TRUE(BreakComesAfter(10));
    Shot("coffee");
    // The back key must leave the break open, as "No thanks" is tapped right after it.
    game.Press(Engine::Key::Back);
    Tap("No thanks");
    Tap("Close ad");
    EXPECT_EQ(Medals(), 0);

    EXPECT_FALSE(BreakComesAfter(110));
    ASSERT_TRUE(BreakComesAfter(10));
    Tap("Get the gift");
    Tap("CloseAd");
    Tap("Body/close");
    DoubleTap("Get the gift");
    WatchAd();
    WaitFor("ClaimedRewardsPopup");
    Tap("Continue");

    ASSERT_TRUE(BreakComesAfter(60));
    player.Place();
    RestartToHome();
    EXPECT_EQ(Medals(), 15);
}

TEST_F(SideFeatures, ThereIsNoBreakInTheFirstGameInAChallengeOrAtTheLastPiece) {
    OpenChallenge();
    EXPECT_FALSE(BreakComesAfter(1000));

    Open("garden");
    // Leaves one piece, so the one that BreakComesAfter places is the last.
    player.Place(Board().TotalPiece() - 1);
    EXPECT_FALSE(BreakComesAfter(1000));

    // With all data gone, the garden counts as the first game again.
    LocalSaveLoadManager::Instance().EaseAllData();
    Open("garden");
    EXPECT_FALSE(BreakComesAfter(1000));
}

TEST_F(SideFeatures, ClosingASubPictureMayBringABreakButNotAgainForHalfAMinute) {
    Open("farm");
    while (!Piece().IsSubPiece()) player.Place();
    const auto closeAndSeeBreak = [this] {
        player.Prepare();
        Idle(1000);
        Tap("Window/close");
        game.Wait(0.5);
        return Sees(kBreak);
    };
    EXPECT_TRUE(closeAndSeeBreak());
    EXPECT_FALSE(closeAndSeeBreak());
    // The failed attempt had also moved the device's clock by 1000 seconds, so the half minute is
    // measured in time that the game itself runs.
    game.Wait(30);
    EXPECT_TRUE(closeAndSeeBreak());
}

TEST_F(SideFeatures, LeavingOrQuittingInTheMiddleOfEverythingIsClean) {
    SetBalloon({1, 1}, 101);
    const auto useTools = [this] {
        Give(ItemInventoryConstantID::GLASS_ID, 1);
        Give(ItemInventoryConstantID::COMPASS_ID, 1);
        Tap("Footer/glass");
        Tap("Footer/compass");
    };
    Open("reef");
    useTools();
    ASSERT_TRUE(BreakComesAfter(1000));
    Tap("Get the gift");
    SceneLoader::Instance()->LoadHomeScene();
    AwaitHome();
    // The ad outlives the level it was opened from. Its reward arrives when home is already
    // showing and must cause no harm.
    WatchAd();

    OpenChallenge();
    useTools();
    game.Tap(player.Prepare());
    game.Press(Engine::Key::Back);
    Tap("Close ad");
    AwaitHome();

    Open("reef");
    useTools();
    Idle(1000);
    Drop(player.Prepare());
    RestartToHome();
    // One piece from the break check and one dropped just before the restart. The challenge in
    // between adds nothing to the reef.
    EXPECT_EQ(Record("reef")->CollectedStickerNumber(), 2);
}

}  // namespace
}  // namespace Testing
