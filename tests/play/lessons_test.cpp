#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::Vec2;
using Gameplay::Scripts::GameplayManager;
using Gameplay::Scripts::StickerPiece;
using testing::ElementsAre;

constexpr auto kHand = "Lessons/hand";
constexpr auto kDailySentence = "Find this shape in the picture and tap it.";

class Lessons : public LevelTest {
protected:
    static std::vector<std::string> Pending() {
        const auto& flags = Saved<IngameSaveData>();
        std::vector<std::string> pending;
        if (flags.HasTutorial()) pending.emplace_back("drag");
        if (!flags.IsBinocularClicked()) pending.emplace_back("glass");
        if (flags.HasUsingCompass()) pending.emplace_back("compass");
        if (flags.HasTutorialDailyClickFirstItem()) pending.emplace_back("daily");
        return pending;
    }

    static bool SeesHand() { return Sees(kHand) && Find(kHand).Get<Engine::Image>()->color.a > 0; }

    static Vec2 Fingertip(const Engine::SceneObject& hand) {
        const Engine::Rect rect = Drive::WindowRect(hand);
        const Vec2 pivot = hand.RectTransform().Pivot();
        return rect.min + rect.size * Vec2{pivot.x, 1 - pivot.y};
    }

    /// Watches the hand through one whole drag, and then does the same.
    void CopyTheHand(const std::string& shot) {
        WaitUntil([] { return !SeesHand(); });
        WaitUntil(SeesHand, "the hand");
        const Engine::SceneObject& hand = Find(kHand);
        const Vec2 from = Fingertip(hand);
        game.Wait(0.7);
        Shot(shot);
        WaitUntil([] { return !SeesHand(); });
        game.Drag(from, Fingertip(hand));
        game.Wait(1);
    }

    void LeaveByBackKey() {
        game.Press(Engine::Key::Back);
        WaitUntil([] { return Sees("Close ad") || Engine::Scenes::IsLoaded(kHomeScene); }, "the way home");
        if (Sees("Close ad")) Tap("Close ad");
        AwaitHome();
    }

    /// Draws the picture with finger 0 so that an edge of the room runs through the part of the hand's reach that lies
    /// past all that is shown, and leaves the finger down. False when the picture cannot be drawn that far on any side.
    bool PanBetween(const std::vector<const Engine::SceneObject*>& shown, const Engine::SceneObject& hand) {
        const auto innerRect = [&] {
            Engine::Rect around = Drive::WindowRect(*shown.front());
            for (const Engine::SceneObject* object : shown) {
                const Engine::Rect rect = Drive::WindowRect(*object);
                around = Engine::Rect::Between(glm::min(around.min, rect.min), glm::max(around.Max(), rect.Max()));
            }
            return around;
        };
        const auto allShow = [&] {
            return std::ranges::all_of(shown, [](const auto* object) { return ShowsInRoom(*object); });
        };
        for (int side = 0; side < 4; ++side) {
            const auto shift = [&] {
                const Engine::Rect room = Room(), inner = innerRect(), outer = Drive::WindowRect(hand);
                const int axis = side / 2;
                const float edge = side % 2 ? room.Max()[axis] : room.min[axis];
                const float between =
                    side % 2 ? (inner.Max()[axis] + outer.Max()[axis]) / 2 : (inner.min[axis] + outer.min[axis]) / 2;
                Vec2 way{};
                way[axis] = edge - between;
                return way;
            };
            const Engine::Rect inner = innerRect(), outer = Drive::WindowRect(hand);
            const float reach =
                side % 2 ? outer.Max()[side / 2] - inner.Max()[side / 2] : inner.min[side / 2] - outer.min[side / 2];
            if (reach < 8) continue;
            Vec2 finger = Room().Centre();
            // Past the distance at which a touch becomes a drag, the picture follows.
            game.Down(0, finger - glm::normalize(shift()) * 2.0F * Engine::EventSystem::Current().DragThreshold());
            game.Move(0, finger);
            for (int step = 0; step < 10; ++step) game.Move(0, finger += shift() / 2.0F);
            // At rest, so that it does not glide on.
            game.Wait(0.5);
            const Vec2 position = Board().scroller->NormalizedPosition();
            const bool withinEdges = glm::all(glm::greaterThanEqual(position, Vec2(-0.001F))) &&
                                     glm::all(glm::lessThanEqual(position, Vec2(1.001F)));
            if (withinEdges && allShow() && !ShowsInRoom(hand)) return true;
            game.Up(0);
            game.Wait(1);
        }
        return false;
    }

    void OpenFromTheList() {
        LevelStarts::Normal(Record("garden"), LevelStarts::Lessons::Drag);
        AwaitLevel();
    }
};

TEST_F(Lessons, ANewPlayerLearnsTheGameByCopyingTheHand) {
    FirstLaunch();
    const auto& ui = *GameplayManager::Instance()->_ui;
    CopyTheHand("lesson_drag");
    WaitFor("The glass");
    Shot("lesson_glass");
    EXPECT_FALSE(SeesHand() || CanTouch(Piece().Owner()));
    DoubleTap("Try it");
    game.Wait(0.6);
    EXPECT_TRUE(ui.findingCircle->IsPlaying());

    CopyTheHand("lesson_glass_tried");
    WaitFor("The compass");
    Shot("lesson_compass");
    Tap("Try it");
    EXPECT_TRUE(ui.navigatedArrow->IsPlaying());
    EXPECT_THAT(Pending(), ElementsAre("drag", "daily"));

    CopyTheHand("lesson_compass_tried");
    EXPECT_EQ(Board().TotalStickerCompleted(), 3);
    EXPECT_THAT(Pending(), ElementsAre("daily"));
    EXPECT_EQ(Glasses() + Compasses(), 2);

    // From here on there is only the reminder of the glass, for a player who is stuck.
    WaitUntil([] { return SeesHand() || Sees("GlassHint"); });
    EXPECT_FALSE(SeesHand());
    game.Wait(0.5);
    Shot("glass_hint");
    Tap("Footer/glass");
    WaitUntilGone("GlassHint", 0.5);
    EXPECT_EQ(Glasses(), 0);
}

TEST_F(Lessons, TheReminderOfTheGlassWaitsAnewAfterEveryPieceAndIsNotForChallenges) {
    StartIn("garden");
    game.Wait(12);
    player.Place();
    game.Wait(14.5);
    EXPECT_FALSE(Sees("GlassHint"));
    WaitFor("GlassHint", 1);
    player.Place();
    WaitUntilGone("GlassHint", 0.5);

    OpenChallenge();
    game.Wait(16);
    EXPECT_FALSE(Sees("GlassHint") || Sees(kDailySentence));
}

// Only the player's own answer to a lesson settles it: one that the end of its level takes away comes again.
TEST_F(Lessons, ALessonCutShortByLeavingComesAgain) {
    FirstLaunch();
    WaitUntil(SeesHand, "the hand");
    LeaveByBackKey();
    EXPECT_THAT(Pending(), ElementsAre("drag", "glass", "compass", "daily"));

    OpenFromTheList();
    CopyTheHand("again_drag");
    WaitFor("The glass");
    RestartToHome();
    EXPECT_THAT(Pending(), ElementsAre("drag", "glass", "compass", "daily"));

    OpenFromTheList();
    CopyTheHand("again_drag_2");
    WaitFor("The glass");
    DoubleTap("Try it");
    game.Wait(0.6);
    CopyTheHand("again_glass_tried");
    WaitFor("The compass");
    LeaveByBackKey();
    EXPECT_THAT(Pending(), ElementsAre("drag", "compass", "daily"));

    OpenFromTheList();
    CopyTheHand("again_drag_3");
    WaitFor("The compass");
    Tap("Try it");
    EXPECT_THAT(Pending(), ElementsAre("drag", "daily"));
}

TEST_F(Lessons, AResetFromInsideALevelOrAChallengeLeavesEveryLessonPending) {
    StartAtHome();
    for (const bool challenge : {false, true}) {
        challenge ? OpenChallenge() : Open("garden");
        Tap("gear");
        Tap("Reset Account");
        Tap("YES");
        AwaitHome();
        EXPECT_THAT(Pending(), ElementsAre("drag", "glass", "compass", "daily"));
    }
    Restart();
    AwaitLevel();
    player.Place(3);
    EXPECT_THAT(Pending(), ElementsAre("daily"));
}

TEST_F(Lessons, TheFirstChallengePointsAtItsFirstStickerUntilThatIsFound) {
    StartAtHome();
    Saved<IngameSaveData>().EaseData();
    OpenChallenge();
    game.Wait(1.2);
    Shot("lesson_daily");
    EXPECT_TRUE(Sees(kDailySentence));
    game.Tap(CentreOf(Find("Picture/TappingHand")));
    game.Wait(0.6);
    EXPECT_EQ(Count(), "1/40");
    EXPECT_FALSE(Sees("TappingHand") || Sees(kDailySentence));
    EXPECT_THAT(Pending(), ElementsAre("drag", "glass", "compass"));
    EXPECT_EQ(Glasses(), 1);

    Saved<IngameSaveData>().EaseData();
    OpenChallenge();
    EXPECT_TRUE(Sees(kDailySentence));
    LeaveByBackKey();
    EXPECT_THAT(Pending(), ElementsAre("drag", "glass", "compass", "daily"));
    OpenChallenge();
    EXPECT_TRUE(Sees(kDailySentence));
}

// What a reveal must show is the slot with all that the hand which taps at it covers, not the slot alone.
TEST_F(Lessons, TheFirstChallengeBringsBackItsPointerThoughItsSlotStillShows) {
    StartAtHome();
    Saved<IngameSaveData>().EaseData();
    OpenChallenge();
    const Engine::SceneObject& slot = Slot().Owner();
    const Engine::SceneObject& hand = Slot().TappingHand()->Owner();
    const auto showsBoth = [&] { return ShowsInRoom(slot) && ShowsInRoom(hand); };
    // Zoomed in, so that the picture can be drawn any way, and brought back.
    game.Wheel(20, Room().Centre());
    game.Wait(0.5);
    WaitUntil(showsBoth, "the slot and its pointer", 3.5);

    // The glass's ring, which the lesson puts around the slot, shows too.
    const Engine::SceneObject& ring = GameplayManager::Instance()->_ui->findingCircle->Ring().Owner();
    ASSERT_TRUE(PanBetween({&slot, &ring}, hand));
    game.Up(0);
    WaitUntil(showsBoth, "the pointer back", 3.5);
}

class LessonShapes : public Lessons, public testing::WithParamInterface<Engine::Vec2i> {
protected:
    /// Watches the hand until it has reached its slot and faded there, and tells where its fingertip was.
    Vec2 WatchTheHandArrive() {
        WaitUntil([] { return !SeesHand(); });
        WaitUntil(SeesHand, "the hand");
        WaitUntil([] { return !SeesHand(); });
        return Fingertip(Find(kHand));
    }
    static bool TouchesTheSlot(Vec2 window) {
        const Engine::SceneObject* hit = Engine::EventSystem::Current().HitAt(Engine::Screen::FromWindow(window));
        return hit && hit->Transform().IsWithin(Slot().Transform());
    }
};

TEST_P(LessonShapes, AHandOnItsWayStaysOnTheScreenAndGoesOnToItsSlotOnceTheZoomHasLeftItOutOfView) {
    game.options.windowSize = GetParam();
    FirstLaunch();
    WaitUntil(SeesHand, "the hand");
    // Zoomed into the corner of the room below the slot and away from it, as the hand sets off.
    const Engine::Rect room = Room();
    const Vec2 slot = CentreOf(Slot().Owner());
    game.Wheel(6, {slot.x < room.Centre().x ? room.Max().x - 10 : room.min.x + 10, room.Max().y - 10});
    EXPECT_FALSE(ShowsInRoom(Slot().Owner()));

    // The screen below the header: the hand sets off from the tray.
    const Engine::Rect below =
        Engine::Edges::All(-1).Shrink(Engine::Rect::Between(room.min, {room.Max().x, Engine::Screen::WindowSize().y}));
    const auto showsWhole = [&below](const Engine::Rect& shown) {
        return below.Contains(shown.min) && below.Contains(shown.Max());
    };
    double slotBack = -1;
    for (int frame = 0; SeesHand(); ++frame, game.Step()) {
        ASSERT_LT(frame, 6 * Drive::Driver::kFramesPerSecond);
        const Engine::Rect hand = Drive::WindowRect(Find(kHand));
        ASSERT_TRUE(showsWhole(hand)) << "At " << frame << " frames the hand stands at " << hand.min.x << ", "
                                      << hand.min.y << " to " << hand.Max().x << ", " << hand.Max().y;
        if (slotBack < 0 && ShowsInRoom(Slot().Owner())) slotBack = frame / double(Drive::Driver::kFramesPerSecond);
    }
    // Once the wheel has come to rest.
    EXPECT_GT(slotBack, 0);
    EXPECT_LT(slotBack, 0.5);
    EXPECT_TRUE(TouchesTheSlot(Fingertip(Find(kHand))));
}

TEST_P(LessonShapes, TheHandLeadsToASlotThatShowsAndBringsItBackWhenThePlayerLooksElsewhere) {
    game.options.windowSize = GetParam();
    FirstLaunch();
    Vec2 tip = WatchTheHandArrive();
    EXPECT_TRUE(ShowsInRoom(Slot().Owner()));
    EXPECT_TRUE(TouchesTheSlot(tip));

    // Zoomed in at the corner of the room farthest from the slot, which leaves it out of view.
    const Engine::Rect room = Room();
    const Vec2 slot = CentreOf(Slot().Owner());
    const Vec2 far{slot.x < room.Centre().x ? room.Max().x - 10 : room.min.x + 10,
                   slot.y < room.Centre().y ? room.Max().y - 10 : room.min.y + 10};
    game.Wheel(20, far);
    game.Wait(0.5);
    EXPECT_FALSE(ShowsInRoom(Slot().Owner()));
    tip = WatchTheHandArrive();
    EXPECT_TRUE(ShowsInRoom(Slot().Owner()));
    EXPECT_TRUE(TouchesTheSlot(tip));
}

TEST_P(LessonShapes, AHandThatTapsAtThePictureBringsWhatItPointsAtBackWholeWhenThePlayerLooksElsewhere) {
    game.options.windowSize = GetParam();
    StartAtHome();
    struct Case {
        const char* what;
        std::function<void()> open;
        const char* hand;
        /// What it points at.
        std::function<const Engine::SceneObject&(const Engine::SceneObject& hand)> target;
    };
    const Case cases[] = {
        {"subpicture_hint",
         [&] {
             Open("farm");
             while (!Piece().IsSubPiece()) player.Place();
         },
         "Hint/hand", [](const Engine::SceneObject& hand) -> const Engine::SceneObject& { return *hand.Parent(); }},
        {"daily",
         [&] {
             Saved<IngameSaveData>().EaseData();
             OpenChallenge();
         },
         "Picture/TappingHand/hand",
         [](const Engine::SceneObject&) -> const Engine::SceneObject& { return Slot().Owner(); }},
    };
    for (const Case& it : cases) {
        it.open();
        game.Wait(0.6);
        const Engine::SceneObject& hand = Find(it.hand);
        const Engine::SceneObject& target = it.target(hand);
        const auto showsWhole = [&] { return ShowsInRoom(hand) && ShowsInRoom(target); };
        EXPECT_TRUE(showsWhole()) << it.what;

        // Zoomed in at the far side of the room, and dragged further away. Nothing moves the picture under the finger.
        const Engine::Rect room = Room();
        const Vec2 away = glm::sign(CentreOf(target) - room.Centre()) * room.size * 0.45F;
        game.Wheel(20, room.Centre() - away);
        game.Wait(0.5);
        game.Drag(room.Centre(), room.Centre() + away, 20);
        EXPECT_FALSE(ShowsInRoom(target)) << it.what;
        WaitUntil(showsWhole, it.what, 3.5);
        Shot(std::string(it.what) + "_back_" + std::to_string(GetParam().x));
    }
}

INSTANTIATE_TEST_SUITE_P(, LessonShapes,
                         testing::Values(Engine::Vec2i{540, 960}, Engine::Vec2i{720, 1280}, Engine::Vec2i{768, 1024},
                                         Engine::Vec2i{1080, 2520}, Engine::Vec2i{1280, 720}),
                         [](const auto& test) { return std::to_string(test.param.x); });

}  // namespace
}  // namespace Testing
