/*
 * Follows the big picture from collecting stickers to colouring in its pieces. Stickers come
 * either from Grant or from levels played to the end by Drive::Player, and the outcome is read
 * from the current picture's save data and from the panel. Changes made directly in the save are
 * followed by a visit to another tab before the panel is used again.
 */
#include "drive/player.h"
#include "game/home/picture/picture_panel.h"
#include "game/shell/scenes/level_starts.h"
#include "play/home/home_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using testing::ElementsAre;

class BigPicture : public HomeTest {
protected:
    static PictureItemSaveData& Picture() { return *Saved<PictureModeSaveData>().CurPicture(); }
    static bool IsEnabled(std::string_view button) { return Find(button).Get<Engine::Button>()->IsInteractable(); }
};

TEST_F(BigPicture, ALockedPieceShowsWhichStickersAreMissing) {
    // Three of the four stickers that the first piece needs; the third in its order stays missing,
    // hence 3/4 and the single 1 among the drained values.
    for (const int id : {101, 102, 104}) Grant(id);
    Tap("Tabs/Picture");
    EXPECT_THAT(TextsOn(WaitFor("Piece1")), ElementsAre("3/4"));
    Tap("Piece1");
    std::vector<float> drained;
    for (const auto* sticker : WaitFor("DetailPieceItemPopup").GetAllInChildren<AlbumStickerDisplayer>()) {
        drained.push_back(sticker->imgMap->effectFactor);
    }
    EXPECT_THAT(drained, ElementsAre(0, 0, 1, 0));
    EXPECT_FALSE(IsEnabled("Body/Play"));
}

TEST_F(BigPicture, StickersFromTwoLevelsOpenAPieceThatIsThenColouredIn) {
    for (const auto* level : {"Little Garden", "Coral Reef"}) {
        Tap(level);
        ArriveInLevel();
        Drive::Player(game).Finish();
        WaitFor("CompleteLevelPopup");
        GoHome();
    }
    Tap("Tabs/Picture");
    Tap("Piece1");
    Tap("Play");
    EXPECT_EQ(ArriveInLevel().CurPictureLevel, Picture().Pieces().at(0));
    Drive::Player(game).Finish();
    // The win has to be in the save before GoHome, which abandons whatever is still being played.
    WaitUntil([] { return Picture().Pieces().at(0)->IsWon(); });
    GoHome();

    const auto& piece = *Find("Piece1").Get<PieceItemDisplayer>();
    EXPECT_FALSE(IsEnabled("Piece1"));
    EXPECT_EQ(piece.imgMap->sprite, Picture().Config().ColorMap());
    EXPECT_TRUE(Sees("Piece1/Map"));
    // The coloured piece must lie over the whole picture, its centre less than half a pixel off.
    EXPECT_LT(glm::distance(CentreOf(piece.imgMap->Owner()), CentreOf(Find("Frame/Picture"))), 0.5F);
    EXPECT_EQ(HeaderMedals(), "20");
}

TEST_F(BigPicture, TheBigPieceOpensLastAndAlwaysStartsAfresh) {
    Tap("Tabs/Picture");
    Tap("Play all");
    // Long enough for a change of scene to show, if the locked piece wrongly started one.
    game.Wait(2);
    ASSERT_TRUE(Sees("PicturePanel"));

    Picture().CheatUnlockAll();
    // Leaves a sticker behind that the start must clear.
    Picture().BigPiece()->Stick(0);
    Tap("Tabs/Home");
    Tap("Tabs/Picture");
    Tap("Play all");
    EXPECT_EQ(ArriveInLevel().CurPictureLevel, Picture().BigPiece());
    EXPECT_EQ(Picture().BigPiece()->CollectedStickerNumber(), 0);
    EXPECT_EQ(Events("level_start").back(), R"({"level":"07","modeplay":"picture"})");
}

TEST_F(BigPicture, TheEndOfAPieceShowsItsWholePictureWideOrTall) {
    for (const auto& piece : {Picture().Pieces().at(1), Picture().BigPiece()}) {
        // Starts the piece directly, without collecting its stickers first.
        LevelStarts::Picture(piece);
        ArriveInLevel();
        Drive::Player(game).Finish();
        WaitFor("Completed!");
        game.Wait(1);
        Shot("piece_completed");
        const Engine::Image& shown = *Find("Frame/Picture").Get<Engine::Image>();
        const Engine::Vec2 frame = Drive::WindowRect(shown.Owner()).size, picture = shown.sprite->size;
        // Compares shapes, not sizes: a frame of 300 by 200 suits a picture of 600 by 400, as both
        // give 1.5.
        EXPECT_NEAR(frame.x / frame.y, picture.x / picture.y, 0.01) << piece->Config().MapName;
        GoHome();
    }
}

}  // namespace
}  // namespace Testing
