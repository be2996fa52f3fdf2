/*
 * A window of 1280 by 720 leaves bare sides beside the portrait screen, and these tests check that
 * shades and touches reach them too. They measure colours from screenshots: one bare colour is
 * taken first, then a popup, an ad or a lesson is opened, and the same point is read again. For
 * popups and ads the wanted colour is computed from the bare one and the theme's backdrop, so the
 * bare reading has to come before anything opens.
 */
#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/prize/bonus_prize_popup.h"
#include "game/shell/theme/theme.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Engine::Color;
using Engine::Vec2;

/// A desktop window wider than the game, which stands in its middle as a portrait screen.
class WideWindow : public LevelTest {
protected:
    /// Well out in the window's left side, away from the screen.
    static constexpr Engine::Vec2i kSide{60, 360};

    WideWindow() { game.options.windowSize = {1280, 720}; }

    // The bytes lie row by row, four to a pixel, so in a picture 1280 wide the point {60, 360}
    // starts at byte 4 * (360 * 1280 + 60) = 1843440. The point must lie inside the picture, as
    // nothing checks it here.
    Color ColourAt(Engine::Vec2i at) {
        const Engine::Bitmap shot = game.Screenshot();
        const auto pixel = shot.pixels.begin() + 4 * (at.y * shot.size.x + at.x);
        return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
    }
    Color SideColour() { return ColourAt(kSide); }

    /// As the shade of one popup makes it.
    static Color Shaded(Color bare) {
        // Ordinary alpha blending: with a shade of alpha 0.6, 0.4 of the bare colour remains and
        // 0.6 of the shade's is added.
        const Color shade = Theme::kBackdrop;
        return bare * (1 - shade.a) + shade * shade.a;
    }
    // Two steps of 255 allow for rounding to bytes. Alpha is left out because Shaded blends it as
    // well: an opaque colour under a shade of 0.5 comes out at 0.75.
    static void ExpectNear(Color shown, Color wanted, const std::string& what) {
        for (const auto channel : {&Color::r, &Color::g, &Color::b})
            EXPECT_NEAR(shown.*channel, wanted.*channel, 2 / 255.0) << what;
    }

    static float Lightness(Color colour) { return (colour.r + colour.g + colour.b) / 3; }

    static Engine::SceneObject* TouchedAtTheSide() {
        return Engine::EventSystem::Current().HitAt(Engine::Screen::FromWindow(Vec2(kSide)));
    }
};

TEST_F(WideWindow, APopupShadesTheSidesAsItShadesTheScreenAndATapThereClosesIt) {
    StartAtHome();
    const Color bare = SideColour();
    ShowPopup<BonusPrizePopup>();
    game.Wait(0.5);
    Shot("wide_bonus_prize");
    ExpectNear(SideColour(), Shaded(bare), "side");

    game.Tap(Vec2(kSide));
    WaitUntil([] { return PopupHUD::Instance()->GetActiveFrameCount() == 0; }, "the popup to close");
    game.Wait(0.5);
    EXPECT_EQ(SideColour(), bare);
}

// A phone's banner stands above the game and its popups, but a full-screen ad covers all of the screen.
TEST_F(WideWindow, AFullScreenAdShadesTheBannerAsItShadesTheRestOverAPopupOrAlone) {
    StartAtHome();
    const Engine::Rect strip = Drive::WindowRect(WaitFor("AdBanner/Strip"));
    const Engine::Vec2i banner(strip.min + strip.size * Vec2{0.04F, 0.5F});
    const Color bareBanner = ColourAt(banner), bareSide = SideColour();
    // The popup case leaves nothing open behind it, so the second pass starts from the same bare
    // colours.
    for (const bool overPopup : {true, false}) {
        const std::string what = overPopup ? "over a popup" : "alone";
        if (overPopup) {
            ShowPopup<BonusPrizePopup>();
            game.Wait(0.5);
            ExpectNear(ColourAt(banner), bareBanner, "under the popup");
        }
        AdsManager::Instance()->ShowInterstitial("Complete_Level", {}, {});
        game.Wait(0.5);
        Shot("wide_interstitial_" + std::string(overPopup ? "over_popup" : "alone"));
        ExpectNear(ColourAt(banner), Shaded(bareBanner), "banner " + what);
        // One shade is wanted even over a popup. Two stacked shades of alpha 0.5 would leave a
        // quarter of the bare colour instead of half.
        ExpectNear(SideColour(), Shaded(bareSide), "side " + what);

        // The ad goes first, as it covers the popup; the tap at the side then closes the popup.
        Tap("Close ad");
        if (overPopup) game.Tap(Vec2(kSide));
        game.Wait(0.5);
        ExpectNear(ColourAt(banner), bareBanner, "banner after the ad " + what);
    }
}

TEST_F(WideWindow, ALessonShadesTheSidesAndTakesTheirTouches) {
    FirstLaunch();
    const Color bare = SideColour();
    player.Place();
    WaitFor("The glass");
    game.Wait(0.5);
    Shot("wide_lesson_glass");
    EXPECT_LT(Lightness(SideColour()), 0.9F * Lightness(bare));
    const Engine::SceneObject* touched = TouchedAtTheSide();
    ASSERT_TRUE(touched);
    EXPECT_EQ(touched->Name(), "Backdrop");
    // The name alone could belong to another layer's backdrop, so the touched object must also sit
    // under the lesson.
    EXPECT_TRUE(touched->Transform().IsWithin(Find("Lessons").Transform()));
}

}  // namespace
}  // namespace Testing
