/*
 * Checks that the placeholder ads keep input from the game beneath them and report their events in
 * order. The fixture fills the screen with `Beneath`, which notes pointer events sent to it as
 * well as keys and touches it polls for itself. The cards' callbacks append to `events`. Comparing
 * the two strings shows who got a tap or a key, and when.
 */
#include "standins/ads/ad_card.h"

#include "engine/app/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/events/event_system.h"
#include "standins/ads/banner_strip.h"
#include "support/engine_test.h"

namespace StandIns {
namespace {

using Engine::Key;

constexpr Engine::Vec2 kBackdrop{10, 400};

/// Stands for the game: it fills the screen and notes whatever reaches it.
struct Beneath : Engine::Component, Engine::PressHandler {
    std::string heard;
    bool seesFingers = false;

    void OnPointerDown(const Engine::PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const Engine::PointerEvent& event) override { heard += event.cancelled ? "cancelled " : "up "; }
    // Polls the input directly, past the event system, so a card has to hide keys and touches here
    // too.
    void OnFrame() override {
        if (Engine::Input::WasPressed(Key::Back)) heard += "back ";
        // Stays true once set, so a single frame in which a touch leaked through is enough to
        // show.
        seesFingers |= !Engine::Input::Touches().empty();
    }
};

class Placeholders : public Testing::EngineTest {
protected:
    Placeholders() {
        auto& root = Engine::SceneObject::Create("Game");
        Engine::AddScreenCanvas(root, 1000);
        root.Add<Engine::Image>();
        game = root.Add<Beneath>();
    }

    AdCard& Open(AdCard::Kind kind) {
        AdCard& card = AdCard::Open(kind);
        card.onRewarded = [this] { events += "rewarded "; };
        card.onClosed = [this] { events += "closed "; };
        return card;
    }

    Engine::Ref<Beneath> game;
    std::string events;
};

TEST_F(Placeholders, ACardTakesTheTapOrTheKeyThatClosesIt) {
    Open(AdCard::Kind::Interstitial);
    Tap(kBackdrop);
    Open(AdCard::Kind::AppOpen);
    Press(Key::Back);
    // With the event system off no pointer events are sent, yet the card must still close on a
    // tap.
    Engine::EventSystem::Current().SetEnabled(false);
    Open(AdCard::Kind::Interstitial);
    Tap(kBackdrop);
    EXPECT_EQ(events, "closed closed closed ");
    EXPECT_EQ(game->heard, "");
    EXPECT_FALSE(game->seesFingers);

    Engine::EventSystem::Current().SetEnabled(true);
    // With no card open the same tap and key do reach the game, which proves that the silence
    // above was the cards' doing.
    Tap(kBackdrop);
    Press(Key::Back);
    EXPECT_EQ(game->heard, "down up back ");
    EXPECT_TRUE(game->seesFingers);
}

TEST_F(Placeholders, AFingerThatWasDownIsCancelledAndDoesNotCloseTheCard) {
    Down(kBackdrop);
    Open(AdCard::Kind::Interstitial);
    Step();
    // This finger went down before the card opened, so lifting it is not a tap on the card, which
    // stays open.
    Up();
    EXPECT_EQ(game->heard, "down cancelled ");
    EXPECT_TRUE(AdCard::IsAnyOpen());
}

TEST_F(Placeholders, ARewardTakesThreeSecondsOfWatchingThatNoStrayTapEnds) {
    const AdCard& card = Open(AdCard::Kind::Rewarded);
    EXPECT_EQ(card.txtCountdown->text, "Reward in 3");
    Tap(kBackdrop);
    Press(Key::Back);
    // One very long frame must not count as watching. After it and 2.5 seconds more the text still
    // reads 1, and the reward comes only after the last 0.3.
    app->RunFrame(60);
    Wait(2.5);
    EXPECT_EQ(card.txtCountdown->text, "Reward in 1");
    EXPECT_EQ(events, "");

    Wait(0.3);
    Tap(kBackdrop);
    // The reward is reported before the closing, and the earlier tap and key left nothing behind.
    EXPECT_EQ(events, "rewarded closed ");
    EXPECT_EQ(game->heard, "");
}

TEST_F(Placeholders, TheBannerFollowsTheBottomOfTheSafeArea) {
    const auto* strip = BannerStrip::Open(Services::BannerEdge::Bottom).GetInChildren<BannerStrip>();
    // The resize comes after the strip has opened, so the strip has to move by itself. Its lower
    // edge lands on the inset of 40 and its upper one on 105, so the tap at 70 hits it and not the
    // game.
    app->Resize({540, 1200}, {.bottom = 40});
    Step(2);
    const auto corners = Engine::Rect::Around(strip->RectTransform().WorldCorners());
    EXPECT_NEAR(Engine::Screen::FromWorld(corners.min).y, 40, 0.01);
    EXPECT_NEAR(Engine::Screen::FromWorld(corners.Max()).y, 40 + 65, 0.01);
    Tap({270, 70});
    EXPECT_EQ(game->heard, "");
}

}  // namespace
}  // namespace StandIns
