#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "play/level_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::Vec2;
using Gameplay::Scripts::GameplayManager;

class Tools : public LevelTest {
protected:
    static bool SeesHand() { return Sees("Lessons/hand") && Find("Lessons/hand").Get<Engine::Image>()->color.a > 0; }
    static FindingPieceCircle& Circle() { return *GameplayManager::Instance()->_ui->findingCircle; }
    static NavigatedArrow& Arrow() { return *GameplayManager::Instance()->_ui->navigatedArrow; }

    static bool ArrowPointsAtTheSlot() {
        const float wanted = Engine::AngleOf(Slot().Transform().Position() - Arrow().objRotate->Position());
        return Arrow().IsPlaying() && std::abs(Engine::DeltaAngle(Arrow().objRotate->Rotation(), wanted)) < 1;
    }
};

TEST_F(Tools, EachIsSpentFromStockAndLeadsToTheSlotInALevelAndInAChallenge) {
    StartAtHome();
    Give(ItemInventoryConstantID::GLASS_ID, 1);
    Give(ItemInventoryConstantID::COMPASS_ID, 1);
    for (const bool challenge : {false, true}) {
        challenge ? OpenChallenge() : Open("reef");
        const std::string mode = challenge ? "_challenge" : "_level";
        player.Place(5);
        Pinch({270, 450}, 300);
        Tap("Footer/glass");
        game.Wait(0.9);
        Shot("glass" + mode);
        EXPECT_TRUE(Circle().IsPlaying());
        EXPECT_THAT(Circle().Transform().Position(), Near(Slot().Transform().Position(), 0.01F));
        EXPECT_EQ(Slot().itemImg->color == Engine::kWhite, challenge);
        player.Place();
        EXPECT_FALSE(Circle().IsPlaying());

        Tap("Footer/compass");
        EXPECT_EQ(Arrow().timeTxt->text, "15.00");
        game.Drag({270, 500}, {200, 400});
        game.Wait(1);
        Shot("compass" + mode);
        EXPECT_TRUE(ArrowPointsAtTheSlot());
        player.Place();
        EXPECT_TRUE(ArrowPointsAtTheSlot());
        game.Wait(15);
        EXPECT_FALSE(Sees("NavigatedArrow/Time"));
    }
    RestartToHome();
    EXPECT_EQ(Glasses() + Compasses(), 0);
}

TEST_F(Tools, TheCompassLeavesWithTheLastPiece) {
    StartAtHome();
    Give(ItemInventoryConstantID::COMPASS_ID, 2);
    for (const bool challenge : {false, true}) {
        challenge ? OpenChallenge() : Open("reef");
        // A challenge leaves its last sticker on the picture.
        player.Place(Board().TotalPiece() - (challenge ? 2 : 1));
        Tap("Footer/compass");
        game.Wait(1);
        ASSERT_TRUE(Sees("NavigatedArrow/Time"));
        player.Place();
        game.Wait(0.5);
        Shot(challenge ? "compass_after_last_find" : "compass_after_last_piece");
        EXPECT_FALSE(Sees("NavigatedArrow/Time"));
        EXPECT_FALSE(Arrow().IsPlaying());
        RestartToHome();
    }
}

TEST_F(Tools, AfterADropTheCompassBringsTheNextSlotIntoViewOnceThePictureIsLeftToRest) {
    StartAtHome();
    Give(ItemInventoryConstantID::COMPASS_ID, 1);
    Open("city");
    const Vec2 centre = CentreOf(Board().scroller->Owner());
    game.Wheel(20, centre);
    game.Wait(0.5);
    Tap("Footer/compass");
    const Engine::Ref placed = &Slot(), next = Board().pieceData[placed->Id() + 1].Get();
    Drop(player.Prepare());

    // The fold ends, and the arrow turns to the next slot, while a finger draws the picture up and away from it.
    EXPECT_LT(HoldPicture(centre, {0, -60}, 1.5), 1);
    ASSERT_TRUE(placed->IsCompleted());
    EXPECT_TRUE(ArrowPointsAtTheSlot());
    // Flicked up, the picture glides on ever slower until it rests, and only then shows the slot.
    for (int frame = 1; frame <= 3; ++frame) game.Move(0, centre - Vec2{0, 10.0F * static_cast<float>(frame)});
    game.Up(0);
    float lastStep = 1e9F;
    for (Vec2 was = CentreOf(Board().map->Owner()); Board().scroller->velocity != Vec2{};) {
        game.Step();
        const Vec2 now = CentreOf(Board().map->Owner());
        const float step = glm::distance(was, now);
        ASSERT_LE(step, lastStep + 0.5F);
        was = now, lastStep = step;
    }
    EXPECT_FALSE(ShowsInRoom(next->Owner()));
    game.Step();
    EXPECT_TRUE(ShowsInRoom(next->Owner()));
}

// A finger that rests on the picture, or on the piece that it has picked up, holds the picture as one that moves does,
// whatever asks meanwhile to show a slot: the slot comes as soon as the finger lifts. Once the level is won, the
// picture only zooms back, and what was asked for before then stays unshown.
TEST_F(Tools, NothingMovesThePictureUnderAFingerAtRestNorWhileItZoomsBackAtTheEnd) {
    struct Case {
        const char* what;
        /// Opens a level and readies what `ask` does.
        std::function<void()> open;
        /// Where finger 0 comes down, and stays.
        std::function<Vec2()> rest;
        /// With another finger, or by itself.
        std::function<void()> ask;
        /// The picture is complete before the finger lifts.
        bool wins = false;
    };
    const auto zoomAway = [this] {
        const Engine::Rect room = Room();
        game.Wheel(20, room.Centre() - glm::sign(CentreOf(Slot().Owner()) - room.Centre()) * room.size * 0.45F);
        game.Wait(0.5);
    };
    const auto openLesson = [&] {
        Saved<IngameSaveData>().EaseData();
        LevelStarts::Normal(Record("garden"), LevelStarts::Lessons::Drag);
        AwaitLevel();
        WaitUntil(SeesHand, "the hand");
        // Between two of its drags, each of which brings the slot into view.
        WaitUntil([] { return !SeesHand(); });
        zoomAway();
    };
    const auto onPicture = [] { return Room().Centre() + Room().size * Vec2{0.3F, 0}; };
    Vec2 dropAt;
    const Case cases[] = {
        {"the lesson's hand, over a finger on the picture", openLesson, onPicture, [] {}},
        {"the lesson's hand, over a finger on its piece", openLesson, [] { return CentreOf(Piece().Owner()); }, [] {}},
        {"the compass after a drop",
         [&] {
             Open("city");
             zoomAway();
             Tap("Footer/compass");
             dropAt = player.Prepare();
         },
         onPicture, [&] { Drop(dropAt); }},
        {"the glass before the last drop",
         [&] {
             // Its last slot stands far from the picture's sides, which leaves room to bring it to the middle.
             Open("winter");
             player.Place(Board().TotalPiece() - 1);
             game.Wheel(20, CentreOf(Slot().Owner()));
             game.Wait(0.5);
             const Vec2 slot = CentreOf(Slot().Owner()), aside{Room().size.x * 0.35F, 0};
             game.Drag(slot, slot - aside, 20);
             game.Wait(2);
             // Flicked, so that the glass waits for the picture to come to rest, and then held.
             game.Drag(slot - aside, slot - aside + Vec2{0, Room().Centre().y > slot.y ? 30.0F : -30.0F}, 2);
             game.Tap(CentreOf(Find("Footer/glass")));
             ASSERT_TRUE(Circle().IsPlaying() && Board().scroller->velocity != Vec2{});
         },
         onPicture, [this] { Drop(CentreOf(Slot().Owner())); }, true},
    };
    const auto hasWon = [] { return GameplayManager::Instance()->HasWon(); };
    StartAtHome();
    Give(ItemInventoryConstantID::GLASS_ID, 1);
    Give(ItemInventoryConstantID::COMPASS_ID, 1);
    for (const Case& it : cases) {
        it.open();
        game.Down(0, it.rest());
        // A picture pulled past its edge springs back all the same.
        game.Wait(1);
        const Engine::Rect held = Drive::WindowRect(Board().map->Owner());
        it.ask();
        // Through two of the hand's drags.
        for (int frame = 0; frame < 6 * Drive::Driver::kFramesPerSecond && !hasWon(); ++frame) {
            game.Step();
            const Engine::Rect now = Drive::WindowRect(Board().map->Owner());
            ASSERT_LT(glm::distance(now.min, held.min) + glm::distance(now.size, held.size), 0.5F) << it.what;
        }
        ASSERT_EQ(hasWon(), it.wins) << it.what;
        ASSERT_TRUE(it.wins || !ShowsInRoom(Slot().Owner())) << it.what;
        Vec2 was = CentreOf(Board().map->Owner());
        game.Up(0);
        if (it.wins) {
            // Smoothly, also as the finger lifts, without a jump to a slot on the way.
            float longestStep = 0;
            for (int frame = 0; frame < 1.1 * Drive::Driver::kFramesPerSecond; ++frame, game.Step()) {
                const Vec2 now = CentreOf(Board().map->Owner());
                longestStep = std::max(longestStep, glm::distance(now, was));
                was = now;
            }
            EXPECT_LT(longestStep, Engine::Screen::WindowSize().x * 0.1F) << it.what;
            EXPECT_FLOAT_EQ(Board().CurrentScale(), Board().defaultZoomMapValue) << it.what;
            EXPECT_THAT(CentreOf(Board().scroller->content->Owner()), Near(CentreOf(Board().Owner()), 1)) << it.what;
        } else {
            game.Step(3);
            EXPECT_TRUE(ShowsInRoom(Slot().Owner())) << it.what;
        }
        RestartToHome();
    }
}

TEST_F(Tools, WithoutStockAnAdPaysForOneUseAndAnAdThatGoesWrongForNone) {
    struct Case {
        const char* button;
        const char* placement;
        bool (*isInUse)();
    };
    StartIn("garden");
    for (const Case& it : {Case{"Footer/glass", "feature_binoculars", [] { return Circle().IsPlaying(); }},
                           Case{"Footer/compass", "feature_compass", [] { return Arrow().IsPlaying(); }}}) {
        Tap(it.button);
        player.Place();
        game.Wait(16);

        Ads().noFill = true;
        Tap(it.button);
        WaitFor("Ad unavailable at this time.<br>Please try again later.");
        Tap("Body/close");
        Ads().noFill = false;
        Tap(it.button);
        Tap("CloseAd");
        WaitFor("There was a problem showing the ad.<br>Please try again later.");
        Tap("Body/close");
        EXPECT_FALSE(it.isInUse());

        DoubleTap(it.button);
        WatchAd();
        EXPECT_TRUE(it.isInUse());
        EXPECT_EQ(Tracked(it.placement), 1);
    }
    EXPECT_EQ(Glasses() + Compasses(), 0);
}

TEST_F(Tools, NoneIsSpentWhileThereIsNoPieceToFind) {
    StartIn("garden");
    Drop(player.Prepare());
    Tap("Footer/glass");
    Tap("Footer/compass");
    EXPECT_EQ(Glasses() + Compasses(), 2);
}

class ToolShapes : public Tools, public testing::WithParamInterface<Engine::Vec2i> {};

TEST_P(ToolShapes, TheGlassShowsAllOfItsRingAroundASlotInACornerAtEveryZoom) {
    game.options.windowSize = GetParam();
    StartAtHome();
    Give(ItemInventoryConstantID::GLASS_ID, 2);
    Open("city");
    const auto expectWholeRing = [&](const std::string& shot) {
        Tap("Footer/glass");
        game.Wait(0.9);
        Shot(shot);
        EXPECT_TRUE(ShowsInRoom(*Circle().halo)) << shot;
    };
    const std::string shape = std::to_string(GetParam().x);
    expectWholeRing("glass_ring_" + shape);
    game.Wheel(20, CentreOf(Board().scroller->Owner()));
    game.Wait(0.5);
    expectWholeRing("glass_ring_" + shape + "_zoomed");
}

INSTANTIATE_TEST_SUITE_P(, ToolShapes,
                         testing::Values(Engine::Vec2i{540, 960}, Engine::Vec2i{720, 1280}, Engine::Vec2i{768, 1024},
                                         Engine::Vec2i{1080, 2520}, Engine::Vec2i{1280, 720}),
                         [](const auto& test) { return std::to_string(test.param.x); });

}  // namespace
}  // namespace Testing
