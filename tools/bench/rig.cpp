/*
 * Starts the game on an offscreen window and moves it between scenes for the measures. Most of it
 * rests on `StepUntil`, which steps frames until the game reports what is awaited. `AwaitScene`
 * builds on that and leaves drawing switched on, with a fresh picture shown. `Watch` measures
 * frames that the caller steps, while `Idle` hands the game to the real window loop.
 */
#include "bench/rig.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "drive/lessons.h"
#include "drive/obstacles.h"
#include "game/data/saves/levels/normal_mode_save_data.h"
#include "game/data/saves/player/ingame_save_data.h"
#include "game/shell/scenes/level_starts.h"
#include "game/shell/scenes/scene_loader.h"
#include "host/desktop/window_loop.h"
#include "host/media/sdl_audio.h"
#include "modules/console/command_manager.h"

namespace Bench {

using namespace Mosaiq;

namespace {

constexpr int kPatienceFrames = 30 * Drive::Driver::kFramesPerSecond;
constexpr double kSettleSeconds = 2;

const auto& Levels() {
    return Saved<NormalModeSaveData>().NormalLevels();
}

}  // namespace

std::shared_ptr<Host::GlWindow> OpenWindow() {
    return std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Offscreen, kWindowSize);
}

Rig::Rig(std::shared_ptr<Host::GlWindow> opened)
    : window(std::move(opened)),
      renderer(std::make_shared<WatchedRenderer>(window)),
      game(Engine::DateTime::Parse("2026-03-05T14:07:09").value()) {
    game.options.dataFolder = dataFolder.Path();
    // Keeps `this`, so the rig has to stay where it was built. It is set before `Start`, and a
    // measure may still wrap it until then.
    game.equip = [this](Launcher::Machine& machine) {
        machine.renderer = renderer;
        machine.openAudio = Host::OpenAudio;
    };
}

void Rig::StartAtHome(const std::function<void()>& prepare) {
    game.Start();
    renderer->draws = false;
    // The saves have to exist before the lessons are skipped and `prepare` edits them. `prepare`
    // comes after the skipping, so its changes stand.
    StepUntil([] { return LocalSaveLoadManager::Get<IngameSaveData>() != nullptr; });
    Drive::SkipLessonsAndReward();
    if (prepare) prepare();
    OtherModules::CommandSystem::CommandManager::Instance()->DoCommand("mq");
    // The consent dialog.
    StepUntil([] { return Drive::WayPastObstacle().has_value(); });
    game.Tap(*Drive::WayPastObstacle());
    AwaitScene(kHomeScene);
}

int Rig::LargestLevel() {
    const auto slots = [](const auto& level) { return level->Config().GetMaxStickerNumber; };
    // The projection compares levels by their number of stickers. Among equals the first wins.
    return static_cast<int>(std::ranges::max_element(Levels(), {}, slots) - Levels().begin());
}

std::string Rig::MapOf(int level) {
    return Levels().at(level)->Config().GameplayMap;
}

void Rig::AskForLevel(int level) {
    LevelStarts::Normal(Levels().at(level), LevelStarts::Lessons::None);
}

void Rig::OpenLevel(int level) {
    AskForLevel(level);
    AwaitScene(kGameplayScene);
}

void Rig::GoHome() {
    SceneLoader::Instance()->LoadHomeScene();
    AwaitScene(kHomeScene);
}

void Rig::AwaitScene(int sceneIndex) {
    renderer->draws = false;
    StepUntil([sceneIndex] {
        // Both are needed: the wanted scene has to be current and the switch to it over.
        return !SceneLoader::Instance()->IsSwitching() && SceneLoader::Instance()->CurrentScene() == sceneIndex;
    });
    game.Wait(kSettleSeconds);
    renderer->draws = true;
    // Nothing was presented while drawing was off, so a redraw is requested, and the step after it
    // carries it out.
    game.Game().Redraw();
    game.Step();
}

void Rig::Watch(const Engine::Action& play, const std::function<void(const Cost&)>& take) {
    game.aroundFrame = [&](const Engine::Action& frame) {
        // A frame that presents nothing thus has a drawing cost of zero, not that of the frame
        // before.
        renderer->drawing = {};
        take(Cost::Of(frame));
    };
    play();
    // The hook refers to `take`, which is gone once the caller moves on. There is one hook, so
    // watches can't be nested.
    game.aroundFrame = nullptr;
}

void Rig::Idle(const Engine::Action& meanwhile) {
    // `meanwhile` runs on this second thread while the loop below occupies the calling one. The
    // quit event then ends the loop. The thread is joined on leaving the function, so whatever
    // `meanwhile` writes is complete when `Idle` returns.
    const std::jthread onlooker([&meanwhile] {
        std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
        meanwhile();
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    Host::RunInWindow(game.Game(), *window);
}

void Rig::StepUntil(const std::function<bool()>& condition) {
    // The condition is tested before the first step, so nothing runs if it already holds. After
    // `kPatienceFrames` steps in vain it throws, so a stuck game can't hang the measure.
    for (int frame = 0; !condition(); ++frame, game.Step()) {
        if (frame == kPatienceFrames) throw std::runtime_error("The game did not get on");
    }
}

}  // namespace Bench
