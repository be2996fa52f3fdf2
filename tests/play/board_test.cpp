/*
 * Plays levels through real gestures, such as drags, pinches, wheel turns and taps, and checks
 * what lands where, what is counted and what is saved. A typical test opens a map, lets the player
 * place or prepare pieces, and compares the window positions of pieces and slots, while a listener
 * counts the drops that the game calls wrong. Slot and Piece mean the current ones, so a test that
 * needs one after its drop keeps a Ref to it. OpeningViews repeats its tests in four window
 * shapes.
 */
#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/levels/medal_mode_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/gameplay/board/wheel_zoom.h"
#include "game/shell/scenes/level_starts.h"
#include "host/graphics/batcher.h"
#include "play/level_test.h"
#include "support/near.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using namespace Mosaiq::Gameplay::Scripts;
using Engine::Vec2;
using testing::ElementsAre;

class Boards : public LevelTest {
protected:
    void StartIn(const std::string& mapId) {
        LevelTest::StartIn(mapId);
        GameplayEventManager::Get().OnWrongPiece.Add(this, [this] { ++wrongs; });
    }

    // The world's height fills the window's height, so one factor serves both axes: with a world
    // 10 units high and a window of 1000 pixels, 2 units are 200 pixels.
    static float WindowPixels(float worldUnits) {
        return worldUnits * static_cast<float>(Engine::Screen::Size().y) / Engine::Screen::kWorldHeight;
    }

    static Vec2 ViewCentre() { return CentreOf(Board().scroller->Owner()); }
    // Gives the point of the picture under a window position, in the map's own coordinates. The
    // same answer before and after a zoom means that the picture stayed put under the finger.
    static Vec2 PictureAt(Vec2 window) {
        return Board().map->ToLocal(Engine::Screen::ToWorld(Engine::Screen::FromWindow(window)));
    }

    int wrongs = 0;
};

TEST_F(Boards, APieceIsSavedAndCountedWhenItHasFoldedDown) {
    StartIn("garden");
    player.Place(2);
    const Engine::Ref slot = &Slot();
    Drop(player.Prepare());
    for (const char* moment : {"fold_1", "fold_2", "fold_3"}) {
        // After 3 x 0.09 = 0.27 seconds the piece is still folding down, so it is neither counted
        // nor saved yet.
        game.Wait(0.09);
        Shot(moment);
    }
    EXPECT_EQ(Count(), "2/12");
    EXPECT_FALSE(Record("garden")->IsSticked(2));
    // Taps on the slot and on the tray during the fold must neither disturb it nor count as wrong.
    game.Tap(CentreOf(slot->Owner()));
    game.Tap(CentreOf(Find("Tray")));

    game.Wait(1);
    EXPECT_EQ(Count(), "3/12");
    EXPECT_THAT(Record("garden")->CurStickerSaveDatas(), ElementsAre(0, 1, 2));
    EXPECT_EQ(Saved<BonusPrizeSaveData>().CurPrizeSticker(), 3);
    EXPECT_EQ(slot->itemImg->sprite, slot->pictureSprite);
    EXPECT_THAT(slot->Transform().LocalScale(), Near(1, 1));
    EXPECT_EQ(Find("Marker/Label").Get<Engine::Label>()->text, "4");
    EXPECT_EQ(wrongs, 0);
}

TEST_F(Boards, TheReachOfADropGrowsWithTheZoom) {
    StartIn("garden");
    // The first pinch zooms out and the second zooms in, so the reach is checked at two scales.
    for (const float spread : {-300.0F, 400.0F}) {
        Pinch(ViewCentre(), spread);
        const Vec2 target = player.Prepare();
        // The reach in window pixels is proportional to the scale. If it came to 50 pixels, the
        // first drop would land 51 away and be wrong, the second 49 away and be right.
        const Vec2 reach{WindowPixels(Setting().distanceVerified * Board().CurrentScale() / 3), 0};
        const Engine::Ref piece = &Piece();
        const Vec2 inTray = CentreOf(piece->Owner());

        Drop(target + reach * 1.02F);
        EXPECT_EQ(std::exchange(wrongs, 0), 1);
        EXPECT_TRUE(Sees("WrongSignal"));
        EXPECT_THAT(CentreOf(piece->Owner()), Near(inTray));

        Drop(target + reach * 0.98F);
        EXPECT_TRUE(piece->IsCompleted());
        game.Wait(1);
        EXPECT_FALSE(Sees("WrongSignal"));
    }
}

TEST_F(Boards, AHeldPieceIsAsLargeAsItsSlotAndIgnoresASecondFinger) {
    StartIn("farm");
    Pinch(ViewCentre(), 120);
    const float zoom = Board().CurrentScale();
    const Vec2 target = player.Prepare();
    game.Down(0, CentreOf(Piece().Owner()));
    game.Move(0, ViewCentre());
    // The held piece takes the size that its slot has at the present zoom, not at the opening one.
    EXPECT_THAT(Drive::WindowRect(Piece().itemImg->Owner()).size, Near(Drive::WindowRect(Slot().Owner()).size));

    // Two moving fingers would be a pinch, but while a piece is held the scale must not change at
    // all, hence the exact comparison below.
    game.Down(1, ViewCentre() + Vec2{150, 0});
    game.Move(0, target);
    game.Up(1);
    EXPECT_EQ(Board().CurrentScale(), zoom);
    game.Up(0);
    game.Wait(1);
    EXPECT_EQ(Count(), "1/24");
}

TEST_F(Boards, APieceThatIsNotReallyDroppedReturnsToTheTray) {
    StartIn("garden");
    const Vec2 target = player.Prepare();
    const Vec2 inTray = CentreOf(Piece().Owner());
    // Holds the piece over its target without letting go, so that the pause alone can end the
    // gesture.
    const auto hold = [&] {
        game.Down(0, inTray);
        game.Move(0, target);
    };
    struct Case {
        const char* what;
        Engine::Action gesture;
        int wrongs;
    };
    // Of these only the drop outside the window counts as wrong; the tap, the drop on the footer
    // and the pause return the piece without a penalty.
    const Case cases[] = {
        {"a tap", [&] { game.Tap(inTray); }, 0},
        {"over the footer",
         [&] {
             Drop(inTray + Vec2{150, 20});
         },
         0},
        {"outside the window",
         [&] {
             Drop({-300, -200});
         },
         1},
        {"a pause", [&] { hold(), game.SetPaused(true), game.SetPaused(false); }, 0},
    };
    // Each case begins where the one before left the piece, which works because the return to
    // inTray is checked every time. The exchange sets the count back to 0.
    for (const Case& it : cases) {
        it.gesture();
        game.Step();
        EXPECT_EQ(std::exchange(wrongs, 0), it.wrongs) << it.what;
        EXPECT_FALSE(Piece().IsHeld()) << it.what;
        EXPECT_THAT(CentreOf(Piece().Owner()), Near(inTray)) << it.what;
    }
    EXPECT_EQ(Count(), "0/12");
}

TEST_F(Boards, APinchZoomsAboutTheFingersWithinTheLimitsAndNotBehindAPopup) {
    StartIn("city");
    const float start = Board().CurrentScale();
    Pinch(ViewCentre(), 60);
    // The scale grows in proportion to the spread: 60 pixels add 0.6 of SpeedScaleValue, so 100
    // would add the whole of it.
    EXPECT_NEAR(Board().CurrentScale(), start + 0.6F * Setting().SpeedScaleValue, 0.001F);

    const Vec2 focus = ViewCentre() + Vec2{90, -120};
    const Vec2 before = PictureAt(focus);
    Pinch(focus, 60);
    game.Wait(0.5);
    EXPECT_THAT(PictureAt(focus), Near(before, 6));

    Pinch(ViewCentre(), 400);
    // The spread asks for more than the range allows, so the scale stops exactly at its limit.
    EXPECT_EQ(Board().CurrentScale(), Board().maxZoomMapValue);
    Shot("city_zoomed");
    Pinch(ViewCentre(), -440);
    EXPECT_EQ(Board().CurrentScale(), Board().minZoomMapValue);

    Tap("gear");
    WaitFor("Settings");
    Pinch(ViewCentre(), 200);
    EXPECT_EQ(Board().CurrentScale(), Board().minZoomMapValue);
}

TEST_F(Boards, EachNotchOfTheWheelZoomsByOneFactorAboutThePointerAndATouchpadByFractionsOfIt) {
    StartIn("city");
    const float opening = Board().CurrentScale();
    // Past the zoom at which the picture fills the view's width, so that it can be kept under the pointer.
    game.Wheel(2, ViewCentre());
    game.Wait(0.5);
    const float start = Board().CurrentScale(), factor = WheelZoom::kZoomPerNotch;
    const Vec2 pointer = ViewCentre() + Vec2{90, -120};
    const Vec2 under = PictureAt(pointer);
    struct Case {
        std::vector<float> turns;
        // The total of notches from the start after this case, not the turns of the case alone.
        float notchesIn;
    };
    // The cases build on each other: 1, then 1 + 2 = 3, then 3 + 0.25 + 0.25 + 0.5 = 4, then 4 - 4
    // = 0. The expected scale is start times the factor to that power, so the last case ends back
    // at start.
    for (const auto& [turns, notchesIn] : {Case{{1}, 1}, {{1, 1}, 3}, {{0.25F, 0.25F, 0.5F}, 4}, {{-4}, 0}}) {
        for (const float turn : turns) game.Wheel(turn, pointer);
        game.Wait(0.5);
        EXPECT_NEAR(Board().CurrentScale(), start * std::pow(factor, notchesIn), 0.001F) << notchesIn;
        EXPECT_THAT(PictureAt(pointer), Near(under, 2)) << notchesIn;
    }

    // The largest map is read closely after a few notches from its opening.
    game.Wheel(-2, ViewCentre());
    game.Wait(0.5);
    EXPECT_NEAR(Board().CurrentScale(), opening, 0.001F);
    int notches = 0;
    // The bound of 40 ends the loop if the largest zoom is not reached; the check for at most 10
    // notches then fails.
    for (; Board().CurrentScale() < Board().maxZoomMapValue && notches < 40; ++notches) {
        game.Wheel(1, ViewCentre());
        game.Wait(0.5);
    }
    EXPECT_GE(notches, 8);
    EXPECT_LE(notches, 10);
}

TEST_F(Boards, EveryCornerOfThePictureCanBePannedClearOfTheHud) {
    StartIn("city");
    for (const Engine::Vec2i& window : {Engine::Vec2i{768, 1024}, {411, 960}}) {
        game.Resize(window);
        game.Wait(1);
        Shot("city_" + std::to_string(window.x));
        for (const float zoom : {Board().minZoomMapValue, Board().maxZoomMapValue, Board().defaultZoomMapValue}) {
            Board().ZoomWithScale(zoom);
            for (const Vec2& corner : Engine::Rect{{0, 0}, {1, 1}}.Corners()) {
                // The picture is pulled so that the corner comes towards the middle: for corner
                // (0, 0) the drag goes 400 pixels along both axes. The pulls add up, as a single
                // one may be too short at the largest zoom.
                for (int pull = 0; pull < 3; ++pull)
                    game.Drag(ViewCentre(), ViewCentre() + (0.5F - corner) * 800.0F, 3);
                game.Wait(1);
                // Shrinking by 4 pixels puts the tested point just inside the picture, since a hit
                // on its very edge could miss.
                const Engine::Rect picture = Engine::Edges::All(4).Shrink(Drive::WindowRect(Board().map->Owner()));
                const Vec2 point = Engine::Screen::FromWindow(picture.min + picture.size * corner);
                const Engine::SceneObject* hit = Engine::EventSystem::Current().HitAt(point);
                // What is hit at the corner must be the map or something in it; a hit on the HUD
                // would mean that the corner is covered.
                EXPECT_TRUE(hit && hit->Transform().IsWithin(*Board().map)) << window.x << " at zoom " << zoom;
            }
        }
    }
}

class OpeningViews : public Boards, public testing::WithParamInterface<Engine::Vec2i> {
protected:
    /// Every map that a level, a medal level, the big picture or a challenge opens, with a way to open it.
    std::vector<std::pair<std::string, std::function<void()>>> EveryMap() {
        // The openers run after this function has returned. They copy the level or the piece,
        // while picture refers to an object in the save, not to a local.
        std::vector<std::pair<std::string, std::function<void()>>> levels;
        for (const bool isHard : {false, true}) {
            for (const auto& level : Saved<NormalModeSaveData>().ListOf(isHard).All()) {
                levels.emplace_back(level->Config().GameplayMap,
                                    [level] { LevelStarts::Normal(level, LevelStarts::Lessons::None); });
            }
        }
        for (const auto& level : Saved<MedalModeSaveData>().Levels())
            levels.emplace_back("medal " + level->Config().GameplayMap, [level] { LevelStarts::Medal(level); });
        const auto& picture = *Saved<PictureModeSaveData>().CurPicture();
        levels.emplace_back("dollhouse", [&picture] { LevelStarts::Picture(picture.BigPiece()); });
        for (const auto& piece : picture.Pieces())
            levels.emplace_back(piece->Config().GameplayMap, [piece] { LevelStarts::Picture(piece); });
        for (int map = 0; map < static_cast<int>(DataConfigs::DailyChallengeModeConfigData()->MapConfigs.size()); ++map)
            levels.emplace_back("challenge " + std::to_string(map), [this, map] { OpenChallenge(map); });
        return levels;
    }
};

TEST_P(OpeningViews, EveryPictureOpensWholeAndTheCompassLeadsOnlyToWhatShows) {
    game.options.windowSize = GetParam();
    const auto expectWhole = [](const std::string& map) {
        const Engine::Rect room = Room(), shown = Drive::WindowRect(Board().map->Owner());
        // Whole, and as large as that allows.
        EXPECT_TRUE(ShowsInRoom(Board().map->Owner())) << map;
        // One side must come within a pixel of the room's side; the other may fall short.
        EXPECT_TRUE(std::abs(shown.size.x - room.size.x) < 1 || std::abs(shown.size.y - room.size.y) < 1) << map;
        // This leaves the board zoomed out, so the caller has to set the zoom that it needs next.
        Board().ZoomWithScale(0);
        const Vec2 whole = Drive::WindowRect(Board().map->Owner()).size;
        EXPECT_TRUE(whole.x <= room.size.x && whole.y <= room.size.y) << map << " zoomed out";
    };
    StartAtHome();
    const auto& picture = *Saved<PictureModeSaveData>().CurPicture();
    const std::pair<std::string, std::function<void()>> shown[] = {
        {"winter", [&] { Open("winter"); }},
        {"dollhouse", [&] { LevelStarts::Picture(picture.BigPiece()); }},
        {"dollhouse-2", [&] { LevelStarts::Picture(picture.Pieces().at(1)); }},
    };
    for (const auto& [map, start] : shown) {
        start();
        AwaitLevel();
        game.Wait(1);
        Shot("opening_" + map + "_" + std::to_string(GetParam().x));
        expectWhole(map);
    }

    // The loop below taps the compass once in each level, so the stock is filled up front.
    Give(ItemInventoryConstantID::COMPASS_ID, 100);
    int hidden = 0;
    const auto levels = EveryMap();
    for (const auto& [map, start] : levels) {
        start();
        AwaitLevel();
        game.Step(2);
        expectWhole(map);

        // Zoomed in on the far side of the picture, the compass first brings its slot into view.
        const StickerPiece& slot = Slot();
        Board().ZoomWithScale(Board().maxZoomMapValue);
        const Vec2 side = Board().map->ToLocal(slot.Transform().Position());
        // A slot at a negative x sends the view to 1, the far end, and any other slot sends it to
        // 0; the same goes for y.
        Board().scroller->SetNormalizedPosition({side.x < 0 ? 1 : 0, side.y < 0 ? 1 : 0});
        game.Step(1);
        hidden += ShowsInRoom(slot.Owner()) ? 0 : 1;
        Tap("Footer/compass");
        EXPECT_TRUE(ShowsInRoom(slot.Owner())) << map;
        const Engine::Transform& arrow = *GameplayManager::Instance()->_ui->navigatedArrow->objRotate;
        const float towards = Engine::AngleOf(slot.Transform().Position() - arrow.Position());
        EXPECT_NEAR(Engine::DeltaAngle(arrow.Rotation(), towards), 0, 1) << map;
    }
    // Nearly every slot that the compass is asked for lay out of view first.
    EXPECT_GE(hidden, static_cast<int>(levels.size()) * 9 / 10);
}

// The play tests lean on the player, which reaches every slot of the largest picture too in each shape.
TEST_P(OpeningViews, TheFinishedPictureIsShownWhole) {
    game.options.windowSize = GetParam();
    StartAtHome();
    for (const char* map : {"winter", "city"}) {
        Open(map);
        player.Finish();
        game.Wait(1.1);
        const Engine::Rect shown = Drive::WindowRect(Board().map->Owner());
        const Vec2 window = GetParam();
        EXPECT_TRUE(shown.min.x >= -1 && shown.min.y >= -1) << map << " " << shown.min.x << ", " << shown.min.y;
        EXPECT_TRUE(shown.Max().x <= window.x + 1 && shown.Max().y <= window.y + 1)
            << map << " " << shown.Max().x << ", " << shown.Max().y;
        RestartToHome();
    }
}

// The tests are named by the window's width alone, so each shape needs a width of its own.
INSTANTIATE_TEST_SUITE_P(, OpeningViews,
                         testing::Values(Engine::Vec2i{540, 960}, Engine::Vec2i{720, 1280}, Engine::Vec2i{768, 1024},
                                         Engine::Vec2i{1080, 2520}),
                         [](const auto& test) { return std::to_string(test.param.x); });

TEST_F(Boards, TheLargestMapIsDrawnInFewCallsAndCanBeFinishedZoomedIn) {
    StartIn("city");
    EXPECT_LE(Host::SortIntoBatches(game.ShownList()).size(), 20U);
    player.Place(40);
    // Forty placed pieces must stay within the same limit as the empty board.
    EXPECT_LE(Host::SortIntoBatches(game.ShownList()).size(), 20U);
    // Finishing starts at the largest zoom, where slots can lie outside the view and have to be
    // reached first.
    Pinch(ViewCentre(), 400);
    player.Finish();
    EXPECT_EQ(wrongs, 0);
    game.Wait(1.1);
    // On completion the board goes back to its default zoom by itself and centres the picture.
    EXPECT_FLOAT_EQ(Board().CurrentScale(), Board().defaultZoomMapValue);
    EXPECT_THAT(CentreOf(Board().scroller->content->Owner()), Near(CentreOf(Board().Owner()), 1));
}

TEST_F(Boards, AHardLevelShowsNoNumbers) {
    StartIn("farm-hard");
    while (!Piece().IsSubPiece()) player.Place();
    player.Prepare();
    EXPECT_TRUE(Sees("SubPicture"));
    EXPECT_FALSE(Sees("Marker"));
    // Labels called Number may exist elsewhere on the screen; only those on a slot are ruled out.
    for (const Engine::SceneObject* number : FindAll("Number")) EXPECT_FALSE(number->GetInParents<StickerPiece>());
}

TEST_F(Boards, TheGlassAndTheCompassPointAtTheSlotOrAtTheOpenerOfItsSubPicture) {
    StartIn("farm");
    Pinch(ViewCentre(), 400);
    const NavigatedArrow& arrow = *GameplayManager::Instance()->_ui->navigatedArrow;
    // Works the direction out anew on each call, since both the slot and the arrow may have moved.
    const auto expectArrowAt = [&](const StickerPiece& slot) {
        const float wanted = Engine::AngleOf(slot.Transform().Position() - arrow.objRotate->Position());
        EXPECT_NEAR(Engine::DeltaAngle(arrow.objRotate->Rotation(), wanted), 0, 1) << slot.Name();
    };
    Board().OnClickNavigateToNextPiece();
    EXPECT_EQ(arrow.timeTxt->text, "15.00");
    expectArrowAt(Slot());
    player.Place();
    // The compass was not asked again: the arrow has to turn to the next slot by itself.
    expectArrowAt(Slot());
    Shot("compass");

    while (!Piece().IsSubPiece()) player.Place();
    // While the sub-picture is closed, the target of a sub piece is the slot that opens it, not
    // its own slot.
    const StickerPiece& opener = *Board().TargetOf(Piece());
    ASSERT_TRUE(opener.HasSubPiece());
    Board().OnClickFindPiece();
    game.Wait(0.7);
    Shot("glass");
    EXPECT_TRUE(CanTouch(opener.Owner()));
    EXPECT_THAT(CentreOf(Find("FindingCircle")), Near(CentreOf(opener.Owner())));
    // The opener is tinted until it is tapped.
    EXPECT_NE(opener.itemImg->color, Engine::kWhite);
    Tap(opener.Owner());
    EXPECT_EQ(opener.itemImg->color, Engine::kWhite);
}

TEST_F(Boards, ASubPieceGoesOnlyIntoItsOpenPictureWhichIsKeptAndThenRevealed) {
    StartIn("farm");
    while (!Piece().IsSubPiece()) player.Place();
    game.Wait(0.6);
    Shot("opener");
    EXPECT_TRUE(Sees("Hint/hand"));
    // The sub-picture is still closed, so the drop is wrong even at the piece's own slot.
    Drop(CentreOf(Slot().Owner()));
    EXPECT_EQ(wrongs, 1);

    // This Ref turns empty when the level is opened again, which shows that the later window is a
    // new object whose finished piece comes from the save.
    const Engine::Ref picture = Slot().Picture();
    const int first = Slot().Id();
    player.Place();
    game.Wait(0.6);
    Shot("sub_picture");
    EXPECT_TRUE(Record("farm")->IsSticked(first));
    game.Press(Engine::Key::Back);
    EXPECT_FALSE(Sees("SubPicture"));
    EXPECT_TRUE(Sees("GameplayUI/SafeArea/AboveBanner/Footer/Tray"));

    Open("farm");
    player.Prepare();
    const SubStickerPiece& resumed = *Slot().Picture();
    EXPECT_FALSE(picture);
    EXPECT_TRUE(resumed.OrderPiece(first)->IsCompleted());
    while (Piece().IsSubPiece()) player.Place();
    game.Wait(1);
    // One second after the last sub piece the reveal is about half done.
    EXPECT_NEAR(resumed.bgImg->fillAmount, 0.5F, 0.05F);
    Drop(CentreOf(Slot().Owner()));
    EXPECT_TRUE(Sees("WrongSignal")) << "the main picture takes no piece while the window is open";
    // 1 + 2.1 = 3.1 seconds after the last sub piece the window has closed by itself and the hint
    // is gone.
    game.Wait(2.1);
    EXPECT_FALSE(Sees("SubPicture"));
    EXPECT_FALSE(Sees("Hint/hand"));

    player.Finish();
    WaitFor("Completed!");
    EXPECT_TRUE(Record("farm")->IsWon());
}

TEST_F(Boards, SeveralTrayPlacesStillCompleteThePictureOnce) {
    StartAtHome();
    // Set before the level opens, so that its tray gets three entries.
    Setting().totalWaitingPieceSpawn = 3;
    int completions = 0;
    GameplayEventManager::Get().OnPictureCompleted.Add(this, [&] { ++completions; });
    Open("farm");
    EXPECT_EQ(FindAll("TrayEntry").size(), 3U);
    Shot("three_places");
    player.Finish();
    // With several pieces on offer, the last drop must still complete the picture a single time.
    // The exchange clears the count for the second part.
    EXPECT_EQ(std::exchange(completions, 0), 1);

    // Writes all 12 slots of the garden straight into the record, without a drop.
    for (int id = 0; id < 12; ++id) Record("garden")->Stick(id);
    Open("garden");
    EXPECT_EQ(completions, 1) << "a map whose slots are all stuck completes at once";
    WaitFor("Completed!");
}

TEST_F(Boards, APreviewIsFinishedAndOpensItsSubPicture) {
    StartAtHome();
    LevelStarts::Preview(Record("farm")->Config());
    AwaitLevel();
    // All 24 pieces are in from the start, although the level is still locked in the record.
    EXPECT_EQ(Count(), "24/24");
    EXPECT_EQ(Board().CoverImg().fillAmount, 0);
    EXPECT_FALSE(Sees("Tray") || Sees("Hearts"));
    Shot("preview");

    Tap("Hint");
    const auto& inner = *WaitFor("SubPicture").Get<SubStickerPiece>();
    // Longer than the window of a played level stays up; in a preview it stays until it is closed
    // by hand.
    game.Wait(6);
    EXPECT_EQ(inner.bgImg->fillAmount, 1);
    EXPECT_TRUE(std::ranges::all_of(inner.stickerPieces, [](const auto& slot) { return slot->IsCompleted(); }));
    EXPECT_FALSE(Sees("Tray") || Sees("Completed!"));
    Tap("close");
    Tap("home");
    AwaitHome();
    // Looking at a preview must not unlock the level.
    EXPECT_TRUE(Record("farm")->IsLocked());
}

}  // namespace
}  // namespace Testing
