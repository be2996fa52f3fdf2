/*
 * Plays daily challenges, and one piece of the big picture, by tapping in the window, then checks
 * the board, the hearts, the saves and the tracked events. SetUp brings the game to the home scene
 * with its saves prepared, and a test then opens the level it needs. The helpers read the live
 * board and UI afresh, so they need an open level and their answers go stale once a sticker is
 * found. Several tests restart the game at the end, which proves that a result was stored and not
 * just shown.
 */
#include "drive/obstacles.h"
#include "game/gameplay/challenge/refill_life_popup.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::Vec2;
using Gameplay::Scripts::GameplayManager;
using Gameplay::Scripts::StickerPiece;

constexpr auto kAd = "Ad placeholder";

class Challenge : public LevelTest {
protected:
    void SetUp() override { StartAtHome(); }

    // Day 5 is the date on which the test clock starts, so this is the challenge that counts as
    // today's.
    static auto& Today() { return *Saved<DailyChallengeModeSaveData>().GetDailyChallenge(5); }

    /// Those that are drawn.
    static long Hearts() {
        // Goes by the scale on screen and not by a life counter, so a heart caught in
        // mid-animation counts while it is larger than half size.
        return std::ranges::count_if(GameplayManager::Instance()->_ui->heartFilledImgs,
                                     [](const auto& heart) { return heart->Transform().LocalScale().x > 0.5F; });
    }

    // Finds a point where a tap costs a heart: on a slot that can be touched but does not belong
    // to the sticker being sought. It throws when there is none, so that a test cannot go on with
    // a meaningless point.
    static Vec2 WrongSpot() {
        for (const auto& slot : Board().pieceData) {
            if (slot == Board().GetNextPiece().second) continue;
            if (const auto point = Drive::TouchPoint(slot->Owner())) return *point;
        }
        throw std::runtime_error("No other sticker is in view");
    }

    void Miss(int times) {
        // Chosen once, before the first tap, because the board may already be closing when the
        // later taps land.
        const Vec2 spot = WrongSpot();
        for (int i = 0; i < times; ++i) game.Tap(spot);
    }

    /// Pauses, and starts again on the files as they were at the pause, as when a phone ends a paused game.
    void KillWhilePaused() {
        game.SetPaused(true);
        const TempFolder atPause;
        // Copied between the pause and the quit, so whatever quitting writes is not in the copy.
        std::filesystem::copy(dataFolder.Path(), atPause.Path(), std::filesystem::copy_options::recursive);
        game.Quit();
        // The folder has to go first: copying without an overwrite option fails on files that
        // already exist, and files written by the quit would otherwise remain.
        std::filesystem::remove_all(dataFolder.Path());
        std::filesystem::copy(atPause.Path(), dataFolder.Path(), std::filesystem::copy_options::recursive);
        game.Start();
    }

    /// The window point at these fractions of the slot's rectangle, from its bottom left.
    static Vec2 PointOf(const StickerPiece& slot, Vec2 fraction) {
        const Engine::Rect rect = Drive::WindowRect(slot.Owner());
        // Fractions count upwards while window pixels count downwards, hence 1 - y. In a 100 by
        // 100 rectangle at the origin, {0.15, 0.22} becomes the pixel (15, 78).
        return rect.min + rect.size * Vec2{fraction.x, 1 - fraction.y};
    }
};

TEST_F(Challenge, IsWonOneFindShortOfAllAndAnAdAddsTheExtraRewardsOnce) {
    OpenChallenge();
    EXPECT_EQ(Board().CoverImg().fillAmount, 0);
    EXPECT_EQ(Piece().Id(), 0);
    EXPECT_EQ(Piece().itemImg->color, Engine::kBlack);
    Shot("challenge");
    const Engine::Ref first = &Slot();
    game.Tap(player.Prepare());
    game.Wait(0.25);
    Shot("challenge_peel");
    game.Wait(0.45);
    Shot("challenge_next");
    EXPECT_FALSE(first->Owner().IsActiveSelf());

    // One found above and 37 here make 38 of 40, so the next find is the 39th, which wins.
    player.Place(37);
    // Taken before the winning tap, while there is still a next piece to tell the wrong slots
    // from.
    const Vec2 wrong = WrongSpot();
    game.Tap(player.Prepare());
    // Three misses would use up the three hearts if taps still counted after the win. Hearts()
    // must stay at 3.
    for (int i = 0; i < 3; ++i) game.Tap(wrong);
    WaitFor("Completed!", 3);
    EXPECT_EQ(Count(), "39/40");
    EXPECT_EQ(Hearts(), 3);
    EXPECT_TRUE(Today().IsCompleted());
    EXPECT_TRUE(Sees("Dusty Attic") && Sees("x20"));
    game.Wait(0.6);
    Shot("challenge_won");

    Tap("Get more");
    // Closing the ad early earns nothing: the 20 medals are those of the win itself, and the offer
    // has to remain for the second try.
    Tap("CloseAd");
    WaitUntilGone(kAd);
    EXPECT_EQ(Medals(), 20);
    // A double tap must not start two ads or pay twice. After the restart the medals are 20 + 20 =
    // 40.
    DoubleTap("Get more");
    WatchAd();
    EXPECT_TRUE(Sees("x40") && Sees("x1"));
    EXPECT_FALSE(Sees("Get more"));
    game.Wait(4);
    Shot("challenge_extra");
    Tap("Continue");
    AwaitHome();
    EXPECT_FALSE(Sees(kAd));
    RestartToHome();
    EXPECT_EQ(Medals(), 40);
    EXPECT_EQ(Glasses(), 2);
}

// However the game ends while the last find is still peeling off, the day is won and paid for.
TEST_F(Challenge, AWinIsKeptWhenTheGameEndsDuringTheLastPeel) {
    // One way of leaving during the peel. showsTheWin is true where the game keeps running, so
    // that the win popup still has to appear before home is reached.
    struct Way {
        const char* what;
        std::function<void()> leave;
        bool showsTheWin;
    };
    const std::vector<Way> ways{
        {"quit", [&] { Restart(); }, false},
        {"pause, then killed", [&] { KillWhilePaused(); }, false},
        {"back key", [&] { game.Press(Engine::Key::Back); }, true},
        {"home button", [&] { game.Tap(CentreOf(Find("home"))); }, true},
    };
    for (int day = 1; day <= std::ssize(ways); ++day) {
        // Each way gets a day of its own, so a day completed by an earlier way cannot hide a
        // failure.
        const Way& way = ways[day - 1];
        LevelStarts::Challenge(Saved<DailyChallengeModeSaveData>().GetDailyChallenge(day));
        AwaitLevel();
        // A win takes one find less than the total, so with two less placed the next tap decides
        // the day.
        player.Place(Board().TotalPiece() - 2);
        game.Tap(player.Prepare());
        // Long enough for the tap to register, and far too short for the peel to end.
        game.Wait(0.05);
        way.leave();
        if (way.showsTheWin) {
            WaitFor("Completed!", 3);
            EXPECT_EQ(Tracked("daily_lose"), 0) << way.what;
            Tap("Continue");
        }
        AwaitHome();
        RestartToHome();
        EXPECT_TRUE(Saved<DailyChallengeModeSaveData>().GetDailyChallenge(day)->IsCompleted()) << way.what;
        // The medals add up over the loop: 20 after the first day, 80 after the fourth. A win paid
        // twice or not at all shows up here.
        EXPECT_EQ(Medals(), 20 * day) << way.what;
    }
}

TEST_F(Challenge, EveryMapCanBeWonWithoutLosingAHeartAlsoWithTwoSilhouettesAtOnce) {
    for (int map = 1; map < std::ssize(DataConfigs::DailyChallengeModeConfigData()->MapConfigs); ++map) {
        // Odd maps get two silhouettes and even maps one. It is set before the level opens,
        // because the board is filled from it at the start.
        Setting().totalWaitingPieceSpawn = 1 + map % 2;
        OpenChallenge(map);
        EXPECT_EQ(std::ssize(Board().WaitingPieces()), Setting().totalWaitingPieceSpawn);
        Shot("challenge_map" + std::to_string(map));
        player.Finish();
        EXPECT_EQ(Board().TotalStickerCompleted(), Board().TotalPiece() - 1);
        EXPECT_EQ(Hearts(), 3);
    }
}

TEST_F(Challenge, IsLostWhenTheHeartsRunOutAfterTheOneRefill) {
    OpenChallenge();
    Miss(1);
    game.Wait(0.3);
    Shot("challenge_miss");
    EXPECT_EQ(Hearts(), 2);
    // Two hearts are left, so the last two of these taps fall after the game has run out and must
    // do no harm.
    Miss(4);
    Tap("Refill");
    // An ad closed early gives no hearts, and the popup stays up for another try.
    Tap("CloseAd");
    WaitUntilGone(kAd);
    game.Wait(1);
    Shot("refill");
    EXPECT_EQ(Hearts(), 0);

    DoubleTap("Refill");
    WatchAd();
    WaitUntilGone("Out of hearts");
    EXPECT_EQ(Hearts(), 3);
    player.Place();

    // Fetched while the level is still being played. The tap on it comes after the third miss, and
    // the count must stay at the one sticker placed above.
    const Vec2 right = player.Prepare();
    Miss(3);
    game.Tap(right);
    EXPECT_EQ(Count(), "1/40");
    // The refill has been used, so the second time the hearts run out the level is lost without an
    // offer.
    EXPECT_FALSE(Sees("Out of hearts"));
    AwaitHome();
    EXPECT_FALSE(Today().IsCompleted());
    EXPECT_EQ(Tracked("daily_lose"), 1);
}

TEST_F(Challenge, DecliningTheRefillLosesIt) {
    // With no ad to watch, tapping Refill leaves the popup open, and it can still be declined by
    // its button or the back key.
    Ads().noFill = true;
    const std::vector<Engine::Action> ways{[&] { Tap("Give up"); }, [&] { game.Press(Engine::Key::Back); }};
    for (const auto& decline : ways) {
        OpenChallenge();
        Miss(3);
        Tap("Refill");
        game.Wait(1);
        decline();
        AwaitHome();
    }
    EXPECT_EQ(Tracked("daily_lose"), 2);
}

TEST_F(Challenge, TheRetryPopupRefillsUnderItsOwnPlacement) {
    OpenChallenge();
    // Leaves one heart, so the refill is seen to fill up to three and not to add a fixed number to
    // none.
    Miss(2);
    ShowPopup<RetryPopup>();
    Tap("Retry");
    WatchAd();
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(Tracked("RetryPopup"), 1);
}

// The owl is sought, and a heart is moved over it. A heart leaves its lower corners empty.
TEST_F(Challenge, ATapMeansTheStickerThatIsSeenUnderTheFinger) {
    // onOwl and onHeart are fractions from the bottom left of each slot. The heart is moved until
    // the two points meet, and the tap lands there. Values outside 0 to 1 lie beside the slot: 1.2
    // is a fifth of the owl's width past its right edge.
    struct Case {
        const char* what;
        Vec2 onOwl;
        Vec2 onHeart;
        int found;
        int hearts;
    };
    for (const Case& it : {Case{"the owl, under the heart's corner", {0.5F, 0.5F}, {0.15F, 0.22F}, 1, 3},
                           Case{"the heart, in front of the owl", {0.5F, 0.5F}, {0.5F, 0.5F}, 0, 2},
                           Case{"just beside the owl", {0.04F, 0.04F}, {0.15F, 0.22F}, 1, 3},
                           Case{"the wall, beside the heart", {1.2F, 0.04F}, {0.15F, 0.22F}, 0, 3}}) {
        OpenChallenge();
        StickerPiece& heart = *Board().pieceData.back();
        heart.itemImg->sprite = heart.pictureSprite = Engine::Assets::LoadSprite("ui/heart");
        // Puts the heart in front, so that the owl is found only where the heart lets it show.
        heart.SetAsLast();
        const auto worldPoint = [](const StickerPiece& slot, Vec2 fraction) {
            // Measured from the middle of the slot: on a slot 100 wide, the fraction 0.15 lies 35
            // to the left. World y goes up like the fractions, so nothing is flipped here, unlike
            // in PointOf.
            return slot.Transform().ToWorld((fraction - 0.5F) * slot.RectTransform().Size());
        };
        // Shifts the heart by the gap between the two points. If the owl's is at x 300 and the
        // heart's at 120, the heart moves 180 to the right.
        heart.Transform().SetPosition(heart.Transform().Position() + worldPoint(Slot(), it.onOwl) -
                                      worldPoint(heart, it.onHeart));
        game.Tap(PointOf(heart, it.onHeart));
        game.Wait(0.6);
        EXPECT_EQ(Board().TotalStickerCompleted(), it.found) << it.what;
        EXPECT_EQ(Hearts(), it.hearts) << it.what;
    }
}

TEST_F(Challenge, APieceOfTheBigPictureEndsWithTheSamePopupWhichShowsAsManyRewardsAsFit) {
    auto& rewards = DataConfigs::PictureModeConfigData()->Picture.Pieces.front().ExtraRewards;
    rewards.clear();
    // Six rewards, more than the popup has room for. Four are shown, yet all six must reach the
    // inventory.
    for (int stamp = 110; stamp < 116; ++stamp) rewards.push_back(Inventory::MakeItem(stamp, 1));
    LevelStarts::Picture(Saved<PictureModeSaveData>().CurPicture()->Pieces().front());
    AwaitLevel();
    player.Finish();
    Tap("Get more");
    WatchAd();
    Shot("piece_won");
    EXPECT_EQ(FindAll("Items/Item").size(), 4U);
    for (const auto& reward : rewards) EXPECT_EQ(OwnedAmount(reward->Id()), 1);
    game.Press(Engine::Key::Back);
    AwaitHome();
}

}  // namespace
}  // namespace Testing
