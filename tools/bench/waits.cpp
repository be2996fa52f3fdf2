#include <chrono>
#include <thread>

#include "bench/measures.h"
#include "bench/rig.h"
#include "drive/player.h"
#include "game/shell/scenes/scene_loader.h"

namespace Bench {
namespace {

void ReportIdling(Rig& rig, std::string_view where) {
    Cost cost;
    rig.Idle([&] { cost = Cost::Of([] { std::this_thread::sleep_for(std::chrono::seconds(3)); }); });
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
    const auto window = OpenWindow();
    const Cost opening = Cost::SinceStart();
    Rig rig(window);
    Cost start;
    rig.game.aroundFrame = [&](const Engine::Action& frame) {
        frame();
        start = Cost::SinceStart();
    };
    rig.game.Start();
    Report("from the start of the process", start.elapsed, "ms", 250);
    Report("of that, until an empty GL window is open", opening.elapsed, "ms");
    Report("processor time of the main thread", start.mainThread, "ms");
}

}  // namespace Bench
