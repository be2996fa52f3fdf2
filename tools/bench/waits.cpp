#include <chrono>
#include <thread>

#include <SDL.h>

#include "bench/measures.h"
#include "bench/rig.h"
#include "drive/player.h"
#include "game/shell/scenes/scene_loader.h"
#include "host/desktop/window_loop.h"

namespace Bench {
namespace {

/// Leaves the game to the window's own loop for a while, and reports the share of a core that it takes.
void ReportIdling(Rig& rig, std::string_view where) {
    const std::jthread closer([] {
        std::this_thread::sleep_for(std::chrono::seconds(4));
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });
    const Cost cost = Cost::Of([&] { Host::RunInWindow(rig.game.Game(), *rig.window); });
    Report(where, 100 * cost.allThreads / cost.elapsed, "%", 2);
}

}  // namespace

void MeasureStillScreens() {
    Rig rig;
    rig.StartAtHome();
    ReportIdling(rig, "at home");
    rig.OpenLevel(Rig::LargestLevel());
    ReportIdling(rig, "on the largest map");
}

void MeasureMapLoad() {
    Rig rig;
    rig.StartAtHome();
    Rig::AskForLevel(Rig::LargestLevel());
    rig.StepUntil([] { return !Engine::Scenes::IsLoaded(Mosaiq::kHomeScene); });
    // The loader stays up for a set time before the load begins; frames in which it merely waits don't count.
    Cost start;
    rig.StepUntil([&] {
        if (Engine::Scenes::IsLoaded(Mosaiq::kGameplayScene)) return true;
        start = Cost::SinceStart();
        return false;
    });
    rig.StepUntil([] { return Drive::Player::Board() != nullptr; });
    const Cost load = Cost::SinceStart() - start;
    Report("scene, pictures and board", load.elapsed, "ms", 300);
    Report("processor time of the main thread", load.mainThread, "ms");
    Report("processor time of all threads", load.allThreads, "ms");
}

void MeasureFirstFrame() {
    Rig rig;
    Cost start;
    rig.game.aroundFrame = [&](const Engine::Action& frame) {
        frame();
        start = Cost::SinceStart();
    };
    rig.game.Start();
    Report("from the start of the process", start.elapsed, "ms", 250);
    Report("processor time of the main thread", start.mainThread, "ms");
}

}  // namespace Bench
