/*
 * Plays through the popups of the running game: questions, notices, toasts, settings, rewards, the
 * shop and the bonus track. Tests begin at home, open a popup directly or by what they do to the
 * device, and then press what a player would. They check what stays on the screen as well as the
 * saved or audible result, some of them after a restart. Since a tap by name waits for its target,
 * a popup that wrongly closed or stayed away makes the next tap fail.
 */
#include "engine/app/app.h"
#include "engine/core/prefs.h"
#include "engine/platform/platform.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/data/saves/player/game_setting_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/shell/ads/ads_manager.h"
#include "game/shell/popups/message_popups.h"
#include "game/shell/popups/toast_popup.h"
#include "game/shell/prize/bonus_prize_popup.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/settings/setting_popup.h"
#include "game/shell/shop/shop.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "modules/console/command_manager.h"
#include "play/game_test.h"
#include "services/consent.h"
#include "standins/local_haptics.h"
#include "support/stand_in.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using Inventory::MakeItem;
using Popups = GameTest;

TEST_F(Popups, AQuestionIsAnsweredOnceAndForgetsItsActionAtTheNextShowing) {
    StartAtHome();
    int answers = 0;
    ShowQuestion("Sure?", "It is for good.", "YES", [&] { ++answers; });
    const Engine::Vec2 yes = CentreOf(WaitFor("YES"));
    Tap("YES");
    // A second tap on the remembered spot goes around the checks of Tap, as the button may already
    // be closing. It must not count as another answer.
    game.Tap(yes);
    WaitUntilGone("Sure?");

    ShowQuestion("Sure?", "It is for good.", "YES", [&] { answers += 10; });
    game.Wait(0.5);
    Shot("question");
    game.Press(Engine::Key::Back);
    WaitUntilGone("Sure?");
    // Back left the second question unanswered. If its action were still attached to the popup,
    // this OK would make the count 11.
    ShowPopup<ConfirmPopup>();
    Tap("OK");
    EXPECT_EQ(answers, 1);
}

TEST_F(Popups, ANoticeThatReplacesAnOpenOneForgetsItsButton) {
    StartAtHome();
    bool confirmed = false;
    ShowNotice("First", "One")->SetConfirmText("GO").SetOnConfirm([&] { confirmed = true; });
    ShowNotice("Second", "Two");
    // The tap proves two things: the button reads "OK" again instead of "GO", and the first
    // notice's action no longer runs.
    Tap("OK");
    WaitUntilGone("Second");
    EXPECT_FALSE(confirmed);
}

TEST_F(Popups, AToastGoesByItselfAndTheMinorPopupsShow) {
    StartAtHome();
    ShowPopup<ToastPopup>()->ShowToast("Coming soon");
    game.Wait(1);
    // A toast is visible but must not catch the finger.
    EXPECT_FALSE(CanTouch(Find("Coming soon")));
    Shot("toast");
    WaitUntil([] { return PopupHUD::Instance()->GetActiveFrameCount() == 0; });

    ShowPopup<ShowMedalFeaturePopup>();
    game.Wait(0.5);
    Shot("medal_feature");
    Tap("OK");
    ShowPopup<LoadingPopup>();
    game.Press(Engine::Key::Back);
    game.Wait(0.5);
    EXPECT_TRUE(Sees("Loading..."));
    Shot("loading");
}

TEST_F(Popups, TheOfflinePopupStaysUntilTheConnectionIsBack) {
    StartAtHome();
    game.Device().online = false;
    // While offline, Retry, Back and Close must all leave the popup open; each later tap would
    // find no button otherwise.
    Tap("Retry");
    game.Press(Engine::Key::Back);
    Tap("Close");
    game.Wait(0.5);
    Shot("offline");
    game.Device().online = true;
    Tap("Retry");
    WaitUntilGone("No Internet");
    // An offline start of this kind logs errors, and errors that are not taken would fail the
    // test.
    log.TakeErrors("offline");
}

TEST_F(Popups, SettingsReachTheMixerAndTheMotorAndSurviveARestart) {
    StartAtHome();
    ShowPopup<SettingPopup>();
    game.Wait(0.5);
    EXPECT_TRUE(Sees("Game version: v1.0.26") && Sees("Privacy Options"));
    Shot("settings");
    // Half the amplitude is 20 * log10(0.5), or about -6.02 dB.
    EXPECT_NEAR(MQSoundManager::Instance()->mixer.Decibels("MusicVolume"), -6.02, 0.01);
    const Engine::Vec2 knob = CentreOf(Find("MusicSlider"));
    game.Drag(knob, knob - Engine::Vec2{200, 0});
    // Zero volume has no finite value in decibels, so silence is held at exactly -80.
    EXPECT_EQ(MQSoundManager::Instance()->mixer.Decibels("MusicVolume"), -80);
    Tap("VibrationSwitch");

    RestartToHome();
    EXPECT_FALSE(MQSoundManager::Instance()->musicSource->IsPlaying());
    ShowPopup<SettingPopup>();
    // The tap lands on the middle of the slider, which raises the volume from zero and must start
    // the music again.
    Tap("MusicSlider");
    EXPECT_TRUE(MQSoundManager::Instance()->musicSource->IsPlaying());
    const auto& motor = StandIn<Services::Haptics, StandIns::LocalHaptics>();
    // Vibration was switched off before the restart, so this tap turns it on without a pop of its
    // own. The tap on "close" then gives the first one.
    Tap("VibrationSwitch");
    EXPECT_EQ(motor.pops, 0) << "it was off when the finger lifted";
    Tap("close");
    EXPECT_EQ(motor.pops, 1);
}

TEST_F(Popups, TheBackKeyActsOnWhatIsOnTopOfTheSettings) {
    StartAtHome();
    const auto choice = [] { return Engine::Prefs::GetString(std::string(Services::Consent::kAdditionalConsentKey)); };
    // The stored choice is kept for comparison: leaving the privacy form with Back must not change
    // it.
    const std::string accepted = choice();
    ShowPopup<SettingPopup>();
    Tap("Privacy Options");
    WaitFor("Your privacy");
    game.Press(Engine::Key::Back);
    WaitUntilGone("Your privacy");
    EXPECT_TRUE(Sees("Privacy Options"));
    EXPECT_EQ(choice(), accepted);

    OtherModules::CommandSystem::CommandManager::Instance()->ShowUI();
    WaitFor("Type a command");
    game.Press(Engine::Key::Back);
    WaitUntilGone("Type a command");
    EXPECT_TRUE(Sees("Privacy Options"));

    // An interstitial closes on it; a rewarded ad only once it can be closed.
    AdsManager::Instance()->ShowInterstitial("Daily_Reward", {});
    WaitFor("Ad placeholder");
    game.Press(Engine::Key::Back);
    WaitUntilGone("Ad placeholder");
    AdsManager::Instance()->ShowRewardVideo("bonus_medal", {});
    WaitFor("Ad placeholder");
    game.Press(Engine::Key::Back);
    // The ad must have ignored the first Back, or "Collect" would never appear. The second Back
    // closes it.
    WaitFor("Collect");
    game.Press(Engine::Key::Back);
    WaitUntilGone("Ad placeholder");
    EXPECT_TRUE(Sees("Privacy Options"));

    game.Press(Engine::Key::Back);
    WaitUntilGone("Privacy Options");
}

TEST_F(Popups, AResetNeedsAYesAndMakesTheNextStartAFirstLaunch) {
    StartAtHome([] { Give(1, 500); });
    ShowPopup<SettingPopup>();
    Tap("Reset Account");
    Tap("CANCEL");
    EXPECT_EQ(Medals(), 500);
    Tap("Reset Account");
    Tap("YES");
    WaitForScene(kHomeScene);
    // A plain Restart is used because the emptied save leads into a level, as on a first launch,
    // and not to the home scene.
    Restart();
    WaitForScene(kGameplayScene);
    EXPECT_EQ(Medals(), 0);
}

TEST_F(Popups, AMultipliedRewardIsPaidOnceForAFinishedAdAndSavedAtOnce) {
    StartAtHome();
    std::vector<bool> reports;
    auto& popup =
        ShowPopup<ClaimedRewardsPopup>()->SetItems({MakeItem(1, 10), MakeItem(11, 1), MakeItem(12, 2)}, "gift");
    popup.ShowDoubleRewardsButton(3, "bonus_triple_reward").OnMultiRewardClaimed = {
        this, [&](bool used) { reports.push_back(used); }};
    WaitFor("x10");
    // The rewards appear one after another: when "x10" shows, the compasses' "x2" and the button
    // to go on are still to come.
    EXPECT_FALSE(Sees("x2") || Sees("Continue"));
    game.Wait(3);
    Shot("rewards");

    Tap("x3 Reward");
    // Closing the ad early pays nothing and keeps the offer, so that it can be tried again.
    Tap("CloseAd");
    WaitFor("Ad Showing Issue");
    game.Wait(0.5);
    Shot("notice");
    Tap("OK");
    EXPECT_EQ(Medals(), 0);
    Tap("x3 Reward");
    WatchAd();
    WaitFor("x30");
    EXPECT_FALSE(Sees("x3 Reward"));
    Tap("Continue");
    // Back after "Continue" must not report a second time; the list has to hold exactly one entry.
    game.Press(Engine::Key::Back);
    EXPECT_THAT(reports, testing::ElementsAre(true));

    RestartToHome();
    // The popup shows 30 but pays only what the multiplier adds: 10 * (3 - 1) = 20 medals and 2 *
    // (3 - 1) = 4 compasses, on top of the one compass already there.
    EXPECT_EQ(Medals(), 20);
    EXPECT_EQ(Compasses(), 1 + 4);
    // With no items there is nothing to reveal, so the button must come within half a second.
    ShowPopup<ClaimedRewardsPopup>()->SetItems({}, "nothing");
    WaitFor("Continue", 0.5);
}

TEST_F(Popups, TheShopsFreeMedalsHaveNoLimitAndAreSaved) {
    StartAtHome();
    ShowPopup<ShopPopup>();
    game.Wait(0.5);
    Shot("shop_popup");
    std::int64_t once = 0;
    for (int ads = 1; ads <= 2; ++ads) {
        Tap("Watch");
        WatchAd();
        if (ads == 1) once = Medals();
        Tap("Continue");
    }
    RestartToHome();
    // The payout itself is not fixed here. This check keeps the next one from passing with 0 = 2 *
    // 0.
    EXPECT_GT(once, 0);
    EXPECT_EQ(Medals(), 2 * once);
}

TEST_F(Popups, TheWholeBonusTrackIsClaimedGiftByGiftAndStartsAgain) {
    StartAtHome([] { Saved<BonusPrizeSaveData>().AddSticker(100); });
    ShowPopup<BonusPrizePopup>();
    // These are running totals, so the gifts are worth 10, 15, 20 and 40 medals. The 100 stickers
    // reach the first three; the last needs the 60 added below.
    for (const int medals : {10, 25, 45, 85}) {
        if (medals == 85) {
            Tap("Claim");
            EXPECT_FALSE(Sees("Ad placeholder")) << "the last gift is not reached yet";
            Tap("close");
            Saved<BonusPrizeSaveData>().AddSticker(60);
            ShowPopup<BonusPrizePopup>();
        }
        game.Wait(1);
        Shot("bonus_prize_" + std::to_string(medals));
        Tap("Claim");
        WatchAd();
        Tap("Continue");
        EXPECT_EQ(Medals(), medals);
    }
    WaitFor("Count/Label");
    EXPECT_EQ(Find("Track/Count/Label").Get<Engine::Label>()->text, "0");
}

TEST_F(Popups, TheBonusTrackRestartsUnderThePlayersEyesAtItsResetTime) {
    // Fifteen seconds before the reset at 07:00:00, so both sides of it fall within the patience
    // of the waits.
    game.Device().SetNow(*Engine::DateTime::Parse("2026-03-05T06:59:45"));
    StartAtHome([] { Saved<BonusPrizeSaveData>().AddSticker(30); });
    ShowPopup<BonusPrizePopup>();
    WaitFor("Remain 00:00:02");
    WaitFor("Remain 23:59:58");
    Tap("Claim");
    game.Wait(0.5);
    // The 30 stickers went with the old track, so "Claim" has no gift to start an ad for.
    EXPECT_FALSE(Sees("Ad placeholder") || Sees("30"));
}

TEST_F(Popups, TheBonusCountdownShowsEveryHourOfAWaitOfOverADay) {
    StartAtHome();
    // A clock set back once the next restart was fixed: it is now more than a day away.
    game.Device().SetNow(*Engine::DateTime::Parse("2026-03-05T04:56:50"));
    ShowPopup<BonusPrizePopup>();
    // From 04:56:50 to 07:00:00 the next day is 26:03:10, and a second later 26:03:09. The hours
    // must not wrap to 02.
    WaitFor("Remain 26:03:09");
}

}  // namespace
}  // namespace Testing
