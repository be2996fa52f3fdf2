/*
 * Opens the home screens in windows of several shapes and checks that their contents fit. The
 * first test fills the account with progress so that the screens have something to show, then
 * passes each through Check, which takes a picture and measures the visible labels. The other two
 * measure the gap between neighbouring elements, with limits that grow with the window's height.
 */
#include <fmt/format.h>

#include "engine/ui/label.h"
#include "game/data/saves/daily/daily_challenge_save_data.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/levels/picture_mode_save_data.h"
#include "game/home/album/album_panel.h"
#include "game/home/exclusive/exclusive_panel.h"
#include "play/home/home_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;

struct Device {
    Engine::Vec2i window;
    // How many cells the first row of the Normal list must have in this window.
    std::size_t levelsAcross;
};

class HomeLooks : public HomeTest, public testing::WithParamInterface<Device> {
protected:
    /// Nothing reaches over the sides of the window, and no text out of its box.
    void Check(const std::string& screen) {
        // Lets the screen settle, so that neither the picture nor the measurements catch it in
        // motion.
        game.Wait(0.5);
        const float width = static_cast<float>(GetParam().window.x);
        Shot(fmt::format("home_{}_{}", screen, width));
        for (const Engine::SceneObject* object : Drive::VisibleObjects()) {
            const auto* label = object->Get<Engine::Label>();
            if (!label) continue;
            const Engine::Rect box = Drive::WindowRect(*object);
            EXPECT_TRUE(box.min.x >= 0 && box.Max().x <= width) << object->Path();
            // Both sizes are in the label's own units, unlike the box above, which is in window
            // pixels. One unit of excess is tolerated.
            EXPECT_LE(label->Lines().bounds.size.x, object->RectTransform().Size().x + 1) << object->Path();
        }
    }
    void CheckPopup(const std::string& opener, const std::string& screen) {
        Tap(opener);
        Check(screen);
        game.Press(Engine::Key::Back);
        EXPECT_FALSE(IsAnyPopupOpen()) << screen;
    }
};

TEST_P(HomeLooks, EveryScreenFits) {
    // The date is set while the game is not running, so that it starts on that day and the
    // calendar looks the same in every run.
    game.Quit();
    game.Device().SetNow(*Engine::DateTime::Parse("2026-08-18T09:00:00"));
    game.Start();
    game.Resize(GetParam().window);
    WaitFor("Daily Reward");
    Check("reward");
    game.Press(Engine::Key::Back);

    SetMedals(1250);
    for (const int level : {0, 1}) Saved<NormalModeSaveData>().NormalLevels().at(level)->CompleteLevel();
    for (const int sticker : {107, 108, 109, 110, 113, 115}) Grant(sticker);
    Saved<PictureModeSaveData>().CurPicture()->Pieces().at(1)->CompleteLevel();
    Saved<DailyChallengeModeSaveData>().GetDailyChallenge(12)->SetCompleteAndClaimReward();

    Tap("Medal");
    Check("medal");
    Tap("Normal");
    Check("normal");
    const auto cells = FindAll("Cell");
    // Cells of one row share the same height exactly, so no tolerance is needed.
    const auto inFirstRow = [&](const auto* cell) { return CentreOf(*cell).y == CentreOf(*cells.front()).y; };
    EXPECT_EQ(std::ranges::count_if(cells, inFirstRow), GetParam().levelsAcross);
    CheckPopup("Coral Reef", "review");

    Tap("Tabs/Shop");
    Check("shop");
    Tap("Tabs/Picture");
    Check("picture");
    CheckPopup("Piece3", "piece");
    Tap("Tabs/Daily");
    Check("calendar");
    CheckPopup("Free Play", "notice");
    Saved<DailyChallengeModeSaveData>().PlayFreeTime();
    // Leaving the tab and returning shows the calendar anew, after the free play was used up
    // directly in the save.
    Tap("Tabs/Home");
    Tap("Tabs/Daily");
    Tap("12");
    Check("waiting");

    const auto panels = PanelHUD::Instance();
    panels->HideAndShow(panels->GetFrame<AlbumPanel>());
    Check("album");
    panels->HideAndShow(panels->GetFrame<ExclusivePanel>());
    Check("exclusive");
}

TEST_P(HomeLooks, TheShopsOfferTakesTheRoomDownToTheTabs) {
    game.Resize(GetParam().window);
    Tap("Tabs/Shop");
    game.Wait(0.5);
    Shot(fmt::format("home_shop_{}", GetParam().window.x));
    const Engine::Rect offer = Drive::WindowRect(Find("FreeMedals")), tabs = Drive::WindowRect(Find("Tabs"));
    const float gap = tabs.min.y - offer.Max().y;
    // A negative gap would mean that the offer overlaps the tabs. The upper limit is 6% of the
    // height: 57.6 pixels in a window 960 high.
    EXPECT_GE(gap, 0);
    EXPECT_LE(gap, 0.06F * static_cast<float>(GetParam().window.y));
    EXPECT_TRUE(CanTouch(Find("Watch")));
}

TEST_P(HomeLooks, TheBigPicturesButtonStaysCloseUnderIt) {
    game.Resize(GetParam().window);
    Tap("Tabs/Picture");
    game.Wait(0.5);
    const Engine::Rect frame = Drive::WindowRect(Find("Frame")), play = Drive::WindowRect(Find("Play all"));
    const float gap = play.min.y - frame.Max().y;
    EXPECT_GE(gap, 0);
    // At most 4% of the height, so 28.8 pixels in the window that is 720 high.
    EXPECT_LE(gap, 0.04F * static_cast<float>(GetParam().window.y));
    EXPECT_TRUE(CanTouch(Find("Play all")));
}

// The window's width names each case, so no two devices here may have the same width.
INSTANTIATE_TEST_SUITE_P(, HomeLooks,
                         testing::Values(Device{{540, 960}, 2}, Device{{768, 1024}, 3}, Device{{411, 960}, 2},
                                         Device{{1280, 720}, 3}),
                         [](const auto& test) { return std::to_string(test.param.window.x); });

}  // namespace
}  // namespace Testing
