#include "engine/app/screen.h"
#include "engine/ui/events/event_system.h"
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

    Color SideColour() {
        const Engine::Bitmap shot = game.Screenshot();
        const auto pixel = shot.pixels.begin() + 4 * (kSide.y * shot.size.x + kSide.x);
        return {pixel[0] / 255.0F, pixel[1] / 255.0F, pixel[2] / 255.0F, pixel[3] / 255.0F};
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
    const Color shade = Theme::kBackdrop;
    const Color shaded = bare * (1 - shade.a) + shade * shade.a;
    const Color shown = SideColour();
    for (const auto channel : {&Color::r, &Color::g, &Color::b})
        EXPECT_NEAR(shown.*channel, shaded.*channel, 2 / 255.0);

    game.Tap(Vec2(kSide));
    WaitUntil([] { return PopupHUD::Instance()->GetActiveFrameCount() == 0; }, "the popup to close");
    game.Wait(0.5);
    EXPECT_EQ(SideColour(), bare);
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
    EXPECT_TRUE(touched->Transform().IsWithin(Find("Lessons").Transform()));
}

}  // namespace
}  // namespace Testing
