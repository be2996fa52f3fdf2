#include "play/level_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Gameplay::Scripts::GameplayManager;

class Tools : public LevelTest {
protected:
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

}  // namespace
}  // namespace Testing
