/*
 * Plays whole sessions by touch and key, from a launch through a level to its reward and back
 * home, then checks the screen, the log, the tracked events and the saved progress. Once the last
 * piece is placed, the cover over the picture sweeps away, its fillAmount going from 1 to 0, and
 * after that the end popup appears; many of the tests step in at one stage of that sequence.
 * Checks made after a restart are about what was saved, those before it about the running game.
 * Time passes as the tests step or wait, so the order of taps and waits is part of what is tested.
 */
#include <array>

#include "engine/app/app.h"
#include "engine/app/screen.h"
#include "engine/assets/sprite_cache.h"
#include "engine/core/files.h"
#include "engine/ui/events/event_system.h"
#include "game/data/home_input_transporter.h"
#include "game/gameplay/popups/complete_level_popup.h"
#include "game/shell/hud/hud_layers.h"
#include "game/shell/rewards/claimed_rewards_popup.h"
#include "game/shell/scenes/scene_loader.h"
#include "host/media/sdl_codecs.h"
#include "modules/inventory/item_inventory_controller.h"
#include "play/level_test.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using ItemInventoryConstantID::MEDAL_ID;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kAd = "Ad placeholder";

class Session : public LevelTest {
protected:
    // Returns as soon as the end popup shows its title, with the sweep over but the popup possibly
    // still moving. Tests that compare pixels wait longer.
    void Win() {
        player.Finish();
        WaitFor("Completed!");
    }

    /// The coloured background's texture.
    static bool HoldsBackground() {
        auto& cache = Engine::Global<Engine::Internal::SpriteCache>();
        return cache.FindTexture(cache.ImageOf(Board().backgroundImg->spritePath)) != nullptr;
    }
    // Stricter than HoldsBackground: the image must have its sprite, and the list of shapes shown
    // must contain one that uses that sprite's texture. A background that has been read but is
    // still hidden doesn't count.
    bool DrawsBackground() const {
        const Engine::Sprite& sprite = Board().backgroundImg->sprite;
        return sprite &&
               std::ranges::count(game.ShownList().shapes, sprite->texture->Id(), &Engine::Shape::texture) > 0;
    }

    // A level may list medals more than once or not at all, so the amounts are added up and other
    // rewards count as 0.
    static std::int64_t MedalsOf(const MedalLevelConfigData& level) {
        std::int64_t medals = 0;
        for (const auto& reward : level.ClaimRewards) medals += reward->Id() == MEDAL_ID ? reward->Amount() : 0;
        return medals;
    }
};

TEST_F(Session, FromTheFirstLaunchThroughALevelAndItsClaimToHomeAndAllIsSaved) {
    FirstLaunch();
    // Worked out before the win: what the player owns now plus one plain claim. The double tap on
    // "Claim" below must not raise it.
    const std::int64_t medals = Medals() + MedalsOf(Record("garden")->Config());
    EXPECT_FALSE(DrawsBackground());
    player.Finish();
    EXPECT_FALSE(Sees("Tray"));
    game.Wait(2);
    EXPECT_TRUE(DrawsBackground());
    // The sweep is halfway after two seconds. The popup is then due between 4.9 seconds (2 + 2.9)
    // and 5.2 seconds (0.3 more) of waiting.
    EXPECT_NEAR(Board().CoverImg().fillAmount, 0.5F, 0.03F);
    game.Wait(2.9);
    EXPECT_FALSE(Sees("Completed!"));
    WaitFor("Completed!", 0.3);
    EXPECT_TRUE(Sees("Little Garden"));
    EXPECT_TRUE(Sees("You got 2 collectible photos"));

    DoubleTap("Claim");
    WaitFor("x3 Reward");
    Tap("Continue");
    Tap("Claim");
    Shot("claimed");
    Tap("Buttons/home");
    Tap("Close ad");
    AwaitHome();
    EXPECT_EQ(Medals(), medals);

    // The same total is checked on both sides of the restart, first in the running game and then
    // as loaded from the save.
    RestartToHome();
    EXPECT_EQ(Record("garden")->State(), LevelState::Completed);
    EXPECT_EQ(Record("reef")->State(), LevelState::Unlocked);
    EXPECT_EQ(Medals(), medals);
    for (const int stamp : Record("garden")->Config().StampRewards) EXPECT_EQ(OwnedAmount(stamp), 1);
}

TEST_F(Session, AWonLevelSurvivesAPreferenceFileWhoseIndexIsDamaged) {
    FirstLaunch();
    Win();
    // The file is edited by hand below, so the game must have let go of it first.
    game.Quit();
    // One bit of each page of the keys' index: the file fails its check, and its rows all still read.
    const std::filesystem::path file = dataFolder.Path() / "prefs.db";
    std::string content = Engine::Files::Read(file);
    // SQLite keeps the page size in bytes 16 and 17 of the file, high byte first: 0x10 0x00 gives
    // 4096. The casts stop a byte of 0x80 or more from turning negative where char is signed.
    const std::size_t pageSize =
        (static_cast<unsigned char>(content[16]) << 8) | static_cast<unsigned char>(content[17]);
    // Starts at the second page, because the first one opens with the file's header instead of a
    // page type.
    for (std::size_t page = pageSize; page < content.size(); page += pageSize) {
        // These are SQLite's types for index pages, leaf and interior. Flipping the lowest bit
        // makes 11 of 10 and 3 of 2, neither of which is a page type, while table pages with the
        // rows stay as they are.
        if (content[page] == '\x0a' || content[page] == '\x02') content[page] ^= 1;
    }
    Engine::Files::Write(file, content);

    game.Start();
    AwaitHome();
    EXPECT_TRUE(log.Has("rows that could still be read"));
    // The damaged file is kept beside the new one, not overwritten.
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_EQ(Record("garden")->State(), LevelState::Completed);
    EXPECT_EQ(Record("reef")->State(), LevelState::Unlocked);
}

TEST_F(Session, ATripledRewardSparesTheInterstitialOnTheWayToTheNextLevel) {
    StartIn("garden");
    const std::int64_t medals = Medals() + 3 * MedalsOf(Record("garden")->Config());
    Win();
    // The next level is already chosen as the place for home to scroll to when the win shows,
    // before any reward is claimed.
    EXPECT_EQ(HomeInputTransporter::Current().ScrollToNormalLevel, Record("reef"));
    Tap("Claim");
    Tap("x3 Reward");
    WatchAd();
    Tap("Continue");
    game.Wait(4);
    DoubleTap("Next");
    AwaitLevel();
    // "Next" would be the moment for an interstitial, but the player has just watched an ad for
    // the tripled reward.
    EXPECT_FALSE(Sees(kAd));
    EXPECT_EQ(Count(), "0/16");
    EXPECT_EQ(Medals(), medals);
}

TEST_F(Session, StackedPopupsDimTheScreenOnceAndTheOneBeneathStaysReadable) {
    // The shaded backdrops on the screen, by the popup or card that each is behind.
    const auto shades = [] {
        std::vector<std::string> owners;
        for (const Engine::SceneObject* backdrop : FindAll("Backdrop")) {
            // A backdrop that is there but fully transparent is left out, so the list names just
            // the owners that really shade.
            if (backdrop->Get<Engine::Image>()->color.a > 0) owners.push_back(backdrop->Parent()->Name());
        }
        return owners;
    };
    const auto colourAt = [this](Engine::Vec2 at) {
        const Engine::Bitmap screen = game.Screenshot();
        // Rows come one after another: on a screen 540 wide, the point {4, 760} is pixel 410404,
        // whose red is byte 1641616. The point must lie on the screen, as nothing here checks it.
        const auto pixel = static_cast<std::size_t>(static_cast<int>(at.y) * screen.size.x + static_cast<int>(at.x));
        return std::array<int, 3>{screen.pixels[pixel * 4], screen.pixels[pixel * 4 + 1], screen.pixels[pixel * 4 + 2]};
    };
    using Rgb = std::array<int, 3>;
    // The largest difference in one channel, so a limit of 2 holds for red, green and blue alike.
    const auto apart = [](Rgb one, Rgb other) {
        int gap = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            gap = std::max(gap, std::abs(one[channel] - other[channel]));
        return gap;
    };
    /// Each channel at least 60 % of what it was.
    const auto isReadable = [](Rgb shown, Rgb alone) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            // Whole numbers avoid rounding: a channel that was 200 passes at 120, since 1200 is
            // not less than 1200, and fails at 119.
            if (shown[channel] * 10 < alone[channel] * 6) return false;
        }
        return true;
    };
    // Beside the popups, above the banner.
    const Engine::Vec2 behind{4, 760};
    StartIn("garden");
    Win();
    game.Wait(1);
    const Engine::Vec2 beneath = CentreOf(Find("Next"));
    // Both samples are taken with the first popup alone and after a second for it to settle. They
    // are the measure for all the comparisons that follow.
    const Rgb dimmedOnce = colourAt(behind);
    const Rgb alone = colourAt(beneath);

    // What to do, the text or object that shows it has worked, and the owners of the shaded
    // backdrops at that point.
    struct Step {
        std::function<void()> act;
        const char* shown;
        std::vector<std::string> shaded;
    };
    const std::string lowest = "CompleteLevelPopup";
    // The steps form one chain, each starting from what the one before left open: the claim, the
    // ad, the notice after the ad is closed early, and back to the claim. None can be moved or
    // dropped alone.
    for (const Step& step : {Step{[this] { Tap("Claim"); }, "x3 Reward", {lowest, "IngameClaimedRewardPopup"}},
                             {[this] { Tap("x3 Reward"); }, "CloseAd", {lowest, "AdCard"}},
                             {[this] { Tap("CloseAd"); }, "Ad Showing Issue", {lowest, "NoticePopup"}},
                             {[this] { Tap("OK"); }, "x3 Reward", {lowest, "IngameClaimedRewardPopup"}}}) {
        step.act();
        WaitFor(step.shown);
        game.Wait(1);
        Shot(std::string("stacked_under_") + step.shown);
        EXPECT_THAT(shades(), testing::UnorderedElementsAreArray(step.shaded)) << step.shown;
        EXPECT_LE(apart(colourAt(behind), dimmedOnce), 2) << step.shown;
        EXPECT_TRUE(isReadable(colourAt(beneath), alone)) << step.shown;
    }

    // When the lowest closes, what remains is dimmed once, and a touch beside it reaches none of the game.
    PopupHUD::Instance()->Hide(PopupHUD::Instance()->GetFrame<CompleteLevelPopup>());
    game.Wait(1);
    EXPECT_THAT(shades(), ElementsAre("IngameClaimedRewardPopup"));
    EXPECT_LE(apart(colourAt(behind), dimmedOnce), 2);
    const Engine::SceneObject* hit = Engine::EventSystem::Current().HitAt(Engine::Screen::FromWindow(behind));
    const auto& rewards = PopupHUD::Instance()->GetFrame<IngameClaimedRewardPopup>()->Transform();
    EXPECT_TRUE(hit && hit->Transform().IsWithin(rewards));
}

TEST_F(Session, HardAndMedalLevelsEndWithoutStampsOrANextButton) {
    StartIn("garden-hard");
    Win();
    EXPECT_FALSE(Sees("Next") || Sees("Stamps"));

    // Keeps the level itself, because the same object must later be reported as won and be the one
    // that home scrolls to.
    const auto level = Saved<MedalModeSaveData>().Levels().front();
    level->ForceUnlockLevel(true);
    LevelStarts::Medal(level);
    AwaitLevel();
    Win();
    game.Wait(3);
    Shot("medal_won");
    EXPECT_TRUE(level->IsWon());
    EXPECT_FALSE(Sees("Next") || Sees("Stamps"));
    EXPECT_EQ(HomeInputTransporter::Current().PreModePlay, ModePlay::Medal);
    EXPECT_EQ(HomeInputTransporter::Current().ScrollToMedalLevel, level);
    Tap("Claim");
    // A medal level offers to double the reward, where the normal levels above offer to triple it.
    WaitFor("x2 Reward");
}

TEST_F(Session, TheDownloadButtonSavesThePictureAfterAnAd) {
    StartIn("farm");
    Win();
    Tap("download");
    WatchAd();
    WaitFor("A new picture, go to gallery");
    std::vector<std::string> saved;
    for (const auto& file : std::filesystem::directory_iterator(Engine::App::DataFolder() / "gallery/Mosaiq")) {
        saved.push_back(file.path().filename());
    }
    // ElementsAre with one matcher also demands that there is exactly one file. The time of day in
    // the name depends on how long the play took, so the match stops at the date.
    EXPECT_THAT(saved, ElementsAre(HasSubstr("NoName_2026-03-05_")));
}

TEST_F(Session, AMoveThatIsStillFoldingSurvivesEveryWayOfLeaving) {
    StartAtHome();
    // Being restarted, being paused and then restarted, and walking out with the back key.
    const std::vector<Engine::Action> ways{
        [&] { Restart(); },
        [&] { game.SetPaused(true), Restart(); },
        [&] { game.Press(Engine::Key::Back), Tap("Close ad"); },
    };
    // The index doubles as the number of pieces already saved: the reef opens at "0/16", then
    // "1/16", then "2/16", so each round proves the move of the one before. The last move is
    // proved by the sticker list at the end.
    for (std::size_t placed = 0; placed < ways.size(); ++placed) {
        Open("reef");
        EXPECT_EQ(Count(), std::to_string(placed) + "/16");
        game.Wait(3);
        // Nothing may wait between the drop and the way out, or the fold could finish and the test
        // would no longer catch a move in progress.
        Drop(player.Prepare());
        ways[placed]();
        AwaitHome();
    }
    EXPECT_THAT(Record("reef")->CurStickerSaveDatas(), ElementsAre(0, 1, 2));
}

TEST_F(Session, TheBackKeyClosesAPopupFirstAndLeavingIsReportedOnce) {
    StartIn("garden");
    game.Wait(3);
    for (const char* button : {"gear", "shop", "Prize"}) {
        Tap(button);
        WaitFor("Body/close");
        game.Press(Engine::Key::Back);
        WaitUntilGone("Body/close");
        EXPECT_FALSE(Sees(kAd) || SceneLoader::Instance()->IsSwitching()) << button;
    }
    DoubleTap("home");
    // These presses come while the player is already on the way out, and must not report the loss
    // again.
    for (int press = 0; press < 5; ++press) game.Press(Engine::Key::Back);
    AwaitHome();
    EXPECT_EQ(Tracked("lose"), 1);
}

TEST_F(Session, NothingThePlayerDoesDuringTheSweepLosesTheEndPopup) {
    StartIn("garden");
    player.Finish();
    // Measured once before the sweep, so that the taps keep hitting this spot even if the button
    // goes away.
    const Engine::Vec2 home = CentreOf(Find("home"));
    // The popup is what ends this loop. A scene switch started by any of the inputs stops the test
    // at once.
    while (!Sees("Completed!")) {
        game.Press(Engine::Key::Back);
        game.Tap(home);
        game.Drag({270, 500}, {100, 300}, 3);
        Pinch({270, 450}, 80);
        ASSERT_FALSE(SceneLoader::Instance()->IsSwitching());
    }
    // The sweep ran to its end, and the drags and pinches left the zoom at its default.
    EXPECT_EQ(Board().CoverImg().fillAmount, 0);
    EXPECT_FLOAT_EQ(Board().CurrentScale(), Board().defaultZoomMapValue);
    EXPECT_EQ(Tracked("lose"), 0);
    game.Press(Engine::Key::Back);
    AwaitHome();
}

TEST_F(Session, ThePicturesBackgroundIsHeldOnlyFromWhenItIsAboutToShow) {
    StartIn("garden");
    // Eleven of the garden's twelve pieces: one short of the end, the background must not have
    // been read yet.
    player.Place(11);
    EXPECT_FALSE(HoldsBackground());
    player.Finish();
    game.Step();
    EXPECT_TRUE(HoldsBackground()) << "read while the picture zooms back";
    // Still fully covered, so the texture is in memory before a single part of it can be seen.
    EXPECT_EQ(Board().CoverImg().fillAmount, 1);
    game.Wait(1.5);
    EXPECT_TRUE(DrawsBackground());

    // A preview and a challenge show it from the start.
    LevelStarts::Preview(Record("farm")->Config());
    AwaitLevel();
    EXPECT_TRUE(DrawsBackground());
    OpenChallenge();
    EXPECT_TRUE(DrawsBackground());

    // However else the cover goes, the background is under it.
    Open("reef");
    EXPECT_FALSE(HoldsBackground());
    // Changes the cover directly, without a win to announce it. One step must be enough to read
    // the background and draw it.
    Board().CoverImg().fillAmount = 0.5F;
    game.Step();
    EXPECT_TRUE(DrawsBackground());
}

TEST_F(Session, ABackgroundThatCannotBeReadCostsThePictureItsColourButNotTheWin) {
    struct NoGardenBackground : Host::SdlCodecs {
        Engine::Bitmap ReadImage(const std::filesystem::path& file) override {
            // Picks the garden's background by folder and by name without extension. Other images
            // are read as usual, so the level itself still loads.
            if (file.parent_path().filename() == "garden" && file.stem() == "background") {
                throw std::runtime_error("Damaged: " + file.string());
            }
            return SdlCodecs::ReadImage(file);
        }
    };
    // Set before StartIn, because the codecs are swapped while the machine for the game is being
    // fitted out.
    game.equip = [](Launcher::Machine& machine) { machine.codecs = std::make_shared<NoGardenBackground>(); };
    StartIn("garden");
    Win();
    // Exactly one error: a failed read is not tried again frame after frame.
    EXPECT_EQ(log.TakeErrors("Damaged"), 1);
    EXPECT_EQ(Board().CoverImg().fillAmount, 0);
    EXPECT_EQ(Record("garden")->State(), LevelState::Completed);
}

TEST_F(Session, AResetFromInsideALevelGoesHomeWithNothingKept) {
    StartIn("garden");
    player.Place(2);
    // Leaves a piece in mid-move, so that its late end could write to the save that the reset
    // clears.
    Drop(player.Prepare());
    Tap("gear");
    Tap("Reset Account");
    Tap("YES");
    AwaitHome();
    Restart();
    // After the reset, a restart leads straight into a level, as on a first launch, and not to
    // home.
    AwaitLevel();
    EXPECT_EQ(Count(), "0/12");
}

TEST_F(Session, ALevelThatCannotBePlayedSendsThePlayerHome) {
    StartAtHome();
    struct Case {
        ModePlay mode;
        const char* map;
        const char* error;
    };
    for (const Case& it : {Case{ModePlay::None, "", "no level"}, Case{ModePlay::Medal, "", "no level"},
                           Case{ModePlay::Preview, "atlantis", "maps/atlantis/map.json"}}) {
        // A fresh input for each case, so that a level set by an earlier one can't make the next
        // playable. With no level set, the modes None and Medal have nothing to load.
        auto& input = GameplayInputTransporter::Reset();
        input.ModePlay = it.mode;
        input.PreviewGameplayMap = it.map;
        SceneLoader::Instance()->LoadGameplayScene();
        AwaitHome();
        EXPECT_EQ(log.TakeErrors(it.error), 1) << it.error;
        EXPECT_FALSE(Engine::Scenes::IsLoaded(kGameplayScene) || Engine::Scenes::IsLoaded(kLoaderScene));
    }
}

TEST_F(Session, AToolShowsItsCountOrThatAnAdPaysForIt) {
    StartIn("garden");
    Inventory::ItemInventoryController::Instance().Remove(ItemInventoryConstantID::GLASS_ID, 1);
    Give(ItemInventoryConstantID::COMPASS_ID, 2);
    EXPECT_TRUE(Sees("glass/Face/Ad"));
    // The player begins with one of each tool: taking a glass leaves none, which puts the ad sign
    // in place of the number, and two more compasses make three.
    EXPECT_FALSE(Sees("glass/Face/Number") || Sees("compass/Face/Ad"));
    EXPECT_EQ(Find("compass/Face/Number/Label").Get<Engine::Label>()->text, "3");
}

}  // namespace
}  // namespace Testing
