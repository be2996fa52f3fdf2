#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/home/picture/picture_panel.h"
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

TEST_F(BigPicture, TheBigPieceOpensLastAndAlwaysStartsAfresh) {
    Tap("Tabs/Picture");
    Tap("Play all");
    game.Wait(2);
    ASSERT_TRUE(Sees("PicturePanel"));

    Picture().CheatUnlockAll();
    Picture().BigPiece()->Stick(0);
    Tap("Tabs/Home");
    Tap("Tabs/Picture");
    Tap("Play all");
    EXPECT_EQ(ArriveInLevel().CurPictureLevel, Picture().BigPiece());
    EXPECT_EQ(Picture().BigPiece()->CollectedStickerNumber(), 0);
    EXPECT_EQ(Events("level_start").back(), R"({"level":"07","modeplay":"picture"})");
}

}  // namespace
}  // namespace Testing
