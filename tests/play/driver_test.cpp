/*
 * Tests the test driver itself, on a tiny game with one scene in place of the real one. The
 * fixture hands BuildCounter to the game and starts it, so a test begins with a single button
 * whose caption is a stored count. Taps, restarts, window sizes and failures are then checked
 * against that button.
 */
#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/core/prefs.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "play/play_test.h"

namespace Testing {
namespace {

using namespace Engine;

/// A button in the middle that counts its taps in the preferences, and a cover that is off.
void BuildCounter(Scene& scene) {
    auto& root = scene.AddRoot("Screen");
    AddScreenCanvas(root);
    auto& button = root.AddChild("Count");
    button.RectTransform().SetSize({400, 200});
    button.Add<Image>(Assets::LoadSprite("ui/pill"));
    // The caption is read from the preferences as the scene is built, which is how a restart comes
    // to show the stored count.
    auto& label = button.AddChild("Caption").Add<Label>(std::to_string(Prefs::GetInt("taps")), 60, kBlack);
    button.Add<Button>().onClick.Add(&label, [&label] {
        Prefs::SetInt("taps", Prefs::GetInt("taps") + 1);
        label.text = std::to_string(Prefs::GetInt("taps"));
    });
    // Added after the button, so it lies on top. Its image is clear: once switched on, it takes
    // the taps without changing the look.
    auto& cover = root.AddChild("Cover");
    cover.RectTransform().Stretch();
    cover.Add<Image>(kClear);
    cover.SetActive(false);
}

class DriverTest : public PlayTest {
protected:
    DriverTest() {
        // Has to be set before Start, which builds the scenes from it.
        game.defineGame = [] { return GameDefinition{.scenes = {BuildCounter}}; };
        game.Start();
    }
};

TEST_F(DriverTest, TapsAreSavedAcrossARestartOnALaterDay) {
    Tap("Screen/Count");
    Tap("1");
    const auto before = game.Screenshot().pixels;
    game.Wait(60);
    Restart(TimeSpan::FromDays(2));
    EXPECT_THAT(VisibleTexts(), testing::ElementsAre("2"));
    // The minute waited and the two days away both show in the clock.
    EXPECT_EQ(Time::Now().Format("MM-dd HH:mm"), "03-07 14:08");
    // Compared pixel by pixel, so drawing the same state after a restart has to give exactly the
    // same picture.
    EXPECT_TRUE(game.Screenshot().pixels == before);
    Tap("2");
    EXPECT_FALSE(game.Screenshot().pixels == before);
}

TEST_F(DriverTest, ATapFailsWhenSomethingIsInTheWay) {
    // The last child is the cover. The failed tap must name it, so that the reader of a failure
    // knows what was in the way.
    Find("Screen").Transform().Children().back()->Owner().SetActive(true);
    EXPECT_THAT([this] { Tap("Count"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Screen/Cover")));
    Find("Count").RectTransform().SetAnchoredPosition({2000, 0});
    EXPECT_FALSE(Sees("Count"));
}

TEST_F(DriverTest, TheTreeGivesWindowPixelsFromTheTopLeft) {
    Find("Count").RectTransform().SetAnchoredPosition({0, 600});
    game.Resize({2000, 960});
    // At 2000 by 960 the canvas draws at half scale, so 400 by 200 becomes 200 by 100. The
    // button's centre is at x 1000 and y 480 - 600 / 2 = 180, which puts its top left at (900,
    // 130).
    EXPECT_EQ(Drive::DescribeObjects().at(1), Json::parse(R"({"path": "Screen/Count", "components": ["Image", "Button"],
                                                            "rect": [900, 130, 200, 100], "sprite": "ui/pill"})"));
    Tap("Count");
    EXPECT_EQ(Drive::DescribeObjects().at(2).at("text"), "1");
}

TEST_F(DriverTest, AGameThatFailsEndsTheRun) {
    App::Fail("out of stickers");
    // Fail just records the message here; the next step throws it and ends the game.
    EXPECT_THAT([this] { game.Step(); }, testing::ThrowsMessage<std::runtime_error>("out of stickers"));
    EXPECT_FALSE(game.IsRunning());
}

}  // namespace
}  // namespace Testing
