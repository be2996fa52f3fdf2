/*
 * Tests what happens between launching the game and the first scene that can be played, along with
 * things that reach across scenes: switching, music, the console and tutorials. Most tests start
 * the game themselves instead of using a ready level, because hooks such as equip and defineGame
 * take effect at the start. LoadedScenes then tells exactly which scenes are left once things have
 * settled.
 */
#include "engine/app/app.h"
#include "engine/assets/assets.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "engine/platform/platform.h"
#include "game/data/gameplay_input_transporter.h"
#include "game/data/saves/daily/bonus_prize_save_data.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/shell/settings/setting_popup.h"
#include "game/shell/sound/mq_sound_manager.h"
#include "game/shell/tutorial/tutorial_ui.h"
#include "game/startup/game.h"
#include "host/media/sdl_codecs.h"
#include "modules/console/command_manager.h"
#include "modules/tutorial/step_kinds.h"
#include "modules/tutorial/tutorial_config.h"
#include "modules/tutorial/tutorial_controller.h"
#include "play/game_test.h"
#include "support/analytics_file.h"

namespace Testing {
namespace {

using namespace Mosaiq;
using testing::ElementsAre;
using testing::HasSubstr;

struct StartUp : GameTest {
    static std::vector<int> LoadedScenes() {
        std::vector<int> loaded;
        // Relies on the scene numbers being consecutive, with the start-up scene lowest and the
        // loader highest. The result is in rising order, so it can be compared as a list.
        for (int scene = kStartUpScene; scene <= kLoaderScene; ++scene) {
            if (Engine::Scenes::IsLoaded(scene)) loaded.push_back(scene);
        }
        return loaded;
    }
};

TEST_F(StartUp, TheFirstLaunchFillsTheBarAndOpensLevelOneAndTheNextGoesHome) {
    game.Start();
    // The bar doesn't appear until the question has been answered.
    EXPECT_FALSE(Sees("Percent"));
    Tap("Decline");
    WaitFor("75%");
    Shot("startup");
    WaitFor("99%");
    // The bar rests at 99% for a while instead of running straight through to the end.
    game.Wait(0.4);
    EXPECT_FALSE(Sees("100%"));
    WaitFor("100%");
    WaitFor("Loader");
    game.Wait(0.2);
    Shot("loader");
    WaitForScene(kGameplayScene);

    const auto& input = GameplayInputTransporter::Current();
    EXPECT_TRUE(input.HasTutorial && input.CurNormalLevel->MapIndex() == 0);
    EXPECT_THAT(TrackedEvents("product"), testing::Contains("level_start"));
    RestartToHome();
    EXPECT_THAT(LoadedScenes(), ElementsAre(kHomeScene));
}

TEST_F(StartUp, TheSheetReadAheadIsTheFirstImageThatTheLoadingScreenReads) {
    struct Recording : Host::SdlCodecs {
        std::vector<std::filesystem::path> images;
        Engine::Bitmap ReadImage(const std::filesystem::path& file) override {
            images.push_back(file);
            return SdlCodecs::ReadImage(file);
        }
    };
    // The test keeps its own share of the codecs, so that the list can be read after the machine
    // has taken them over.
    const auto codecs = std::make_shared<Recording>();
    game.equip = [&](Launcher::Machine& machine) { machine.codecs = codecs; };
    game.Start();
    // Stops here when nothing was read, since front() on an empty vector is undefined.
    ASSERT_FALSE(codecs->images.empty());
    EXPECT_EQ(codecs->images.front(), Engine::Assets::File(kFirstFrameSheet));
}

TEST_F(StartUp, TheMusicFadesInOverThreeSecondsAndLoops) {
    game.Start();
    const Engine::AudioSource& music = *MQSoundManager::Instance()->musicSource;
    // Bounded at 600 frames, so music that fails to start ends in the check below and not in an
    // endless loop.
    for (int frame = 0; frame < 600 && !music.IsPlaying(); ++frame) game.Step();
    ASSERT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.clip->name, "background");
    EXPECT_TRUE(music.loop);
    EXPECT_LT(music.Volume(), 0.05);
    // Halfway through the three seconds the volume is about 0.5. Another 1.6 make 3.1 in all, just
    // past the end, where it must be exactly 1.
    game.Wait(1.5);
    EXPECT_NEAR(music.Volume(), 0.5, 0.05);
    game.Wait(1.6);
    EXPECT_EQ(music.Volume(), 1);
}

TEST_F(StartUp, MalformedGameDataEndsTheGameWithTheFilesNameAndTouchesNoSave) {
    const TempFolder assets;
    for (const auto& entry : std::filesystem::directory_iterator(MOSAIQ_ASSET_DIR)) {
        // Everything but the data folder is linked. The data is copied, because writing through a
        // link would damage the real assets.
        if (entry.path().filename() != "data")
            std::filesystem::create_symlink(entry, assets.Path() / entry.path().filename());
    }
    std::filesystem::copy(MOSAIQ_ASSET_DIR "/data", assets.Path() / "data");
    // Valid JSON up to the point where it breaks off, so the fault shows when the file is parsed
    // and not when it is opened.
    Engine::Files::Write(assets.Path() / "data/MedalModeConfigData.json", R"({"Levels": [)");
    game.defineGame = [&] {
        Engine::Platform::Current().assetFolder = assets.Path();
        return DefineGame();
    };
    game.Start();
    // The game starts without complaint and the error comes out while it runs, so the wait is what
    // has to throw.
    EXPECT_THAT([&] { game.Wait(5); }, testing::ThrowsMessage<std::exception>(HasSubstr("MedalModeConfigData.json")));
    log.TakeErrors("MedalModeConfigData.json");

    game.Quit();
    game.Start();
    // Read directly after the new start, before the broken data is met again. Without this key,
    // nothing was saved by the failed launch.
    EXPECT_FALSE(Engine::Prefs::HasKey("HAS_LOCAL_DATA_KEY"));
    // The hook refers to the local assets folder, so the game is closed while that folder still
    // exists.
    game.Quit();
}

TEST_F(StartUp, ASwitchThatInterruptsAnotherEndsWithExactlyItsScene) {
    FirstLaunch();
    // From before the loader is up until after it has gone.
    for (const int frames : {0, 1, 2, 3, 4, 5, 20, 33, 34, 35, 36, 37, 60, 68, 69, 70, 71, 72, 73, 74}) {
        // Even counts begin a switch to the game and interrupt it with one to home, odd counts the
        // reverse. With 33 frames, the way home is cut off by a switch to the game.
        const bool toHome = frames % 2 == 0;
        int completions = 0;
        SceneLoader& loader = *SceneLoader::Instance();
        toHome ? loader.LoadGameplayScene() : loader.LoadHomeScene();
        game.Step(frames);
        // Belongs to the second switch alone, and must be called once, however far the first had
        // come.
        const SwitchCallbacks count{.onCompleted = [&] { ++completions; }};
        toHome ? loader.LoadHomeScene(count) : loader.LoadGameplayScene(count);

        const int wanted = toHome ? kHomeScene : kGameplayScene;
        WaitForScene(wanted);
        // Each round begins from the scene where the last one ended, so a wrong scene stops the
        // test instead of upsetting the rounds that follow.
        ASSERT_THAT(LoadedScenes(), ElementsAre(wanted)) << "after " << frames << " frames";
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(StartUp, TheConsolesCommandsAreSavedAtOnce) {
    StartAtHome();
    OtherModules::CommandSystem::CommandManager::Instance()->ShowUI();
    Tap("CommandLine");
    for (const char* line : {"help", "add-prize-sticker 7", "add-item 31 1", "add-glass x", "mq"}) {
        game.Type(line);
        game.Press(Engine::Key::Enter);
    }
    game.Step(3);
    Shot("console");

    // Follows the commands without any further play, so the values below have to come from what
    // the commands themselves stored.
    RestartToHome();
    EXPECT_EQ(Medals(), 6666 + 50);
    EXPECT_EQ(Glasses(), 6666 + 2 + 1);
    EXPECT_EQ(Saved<BonusPrizeSaveData>().CurPrizeSticker(), 7);
    EXPECT_FALSE(Saved<NormalModeSaveData>().HardLevels().back()->IsLocked());
    EXPECT_GT(OwnedAmount(Saved<PictureModeSaveData>().CurPicture()->Pieces().front()->Config().NeedStickers.front()),
              0);
}

TEST_F(StartUp, AKeyedTutorialLetsOnlyItsTargetBeTouchedEvenWithATextBoxStep) {
    using namespace Zeltor::OtherModules::Tutorial;
    StartAtHome();
    const auto settings = ShowPopup<SettingPopup>();
    auto& controller = TutorialController::Instance();
    // The config takes ownership of the new tutorial, and emplace_back returns the stored pointer,
    // which is dereferenced here. A config of another type would make the cast throw.
    auto& tutorial = *dynamic_cast<TutorialConfig&>(*controller.Config())
                          .extraTutorialDatas.emplace_back(std::make_shared<TutorialData>());
    tutorial.Key = 900;
    tutorial.steps = {std::make_shared<TapScreenStep>(), std::make_shared<FocusButtonStep>()};
    tutorial.steps.back()->BgColor = Engine::kBlack.WithAlpha(0.6F);
    tutorial.steps.back()->CanSkip = true;
    tutorial.Init();
    // The 1 is the index of the step, counted from 0, so the switch becomes the target of the
    // focus step and not of the tap step before it.
    controller.AssignTarget(900, 1, &settings->tsHaptic->Owner());
    bool done = false;
    controller.ShowTutorial(900, [&] { done = true; });

    Tap("TapToContinue");
    WaitFor("Skip");
    Shot("tutorial_overlay");
    // While the focus step is showing, the rest of the popup is out of reach; touching the target
    // is what completes the tutorial.
    EXPECT_FALSE(CanTouch(Find("Reset Account")));
    Tap("VibrationSwitch");
    EXPECT_TRUE(done);
    EXPECT_TRUE(CanTouch(Find("Reset Account")));
    // The target goes back to being an ordinary part of the popup, with no Canvas of its own left
    // on it.
    EXPECT_FALSE(settings->tsHaptic->Owner().Get<Engine::Canvas>());
}

}  // namespace
}  // namespace Testing
