/*
 * Measures what a player waits for, loading a map and the first frame, and how much processor time
 * a screen takes when nobody touches it. The idle figures come from the window's own loop, watched
 * from another thread. The waits are differences between readings of `Cost::SinceStart`, so where
 * each reading is taken decides what counts.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/measures.h"
#include "bench/rig.h"
#include "drive/obstacles.h"
#include "drive/player.h"
#include "game/data/saves/daily/daily_reward_save_data.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/startup/game.h"

namespace Bench {
namespace {

constexpr double kLargestMovingShare = 30;

void ReportIdling(Rig& rig, std::string_view where, double limit = 2) {
    Cost cost;
    // The sleep only sets the span of about three seconds; the cost is that of the loop running
    // meanwhile. 60 ms of processor time in 3000 ms make 2 percent. All threads are added up, so
    // several busy ones can exceed 100.
    rig.Idle([&] { cost = Cost::Of([] { std::this_thread::sleep_for(std::chrono::seconds(3)); }); });
    Report(where, 100 * cost.allThreads / cost.elapsed, "%", limit);
}

/// A real window, as a player has it, where one is to be had.
std::shared_ptr<Host::GlWindow> OpenDesktopWindow() {
    try {
        return std::make_shared<Host::GlWindow>(Host::GlWindow::Kind::Desktop, kWindowSize);
    } catch (const std::runtime_error& error) {
        fmt::print("  {}: run it on a desktop, or under xvfb-run\n", error.what());
        return nullptr;
    }
}

}  // namespace

void MeasureStillScreens() {
    Rig rig;
    rig.StartAtHome();
    ReportIdling(rig, "at home");
    rig.OpenLevel(Rig::LargestLevel());
    ReportIdling(rig, "on the largest map");
}

void MeasureMovingScreens() {
    {
        // The block closes this window and its game before the second one opens.
        const auto window = OpenDesktopWindow();
        if (!window) return;
        Rig rig(window);
        // Not `StartAtHome`, which would skip the lesson and tap the dialog away, and these are
        // what is measured here.
        rig.game.Start();
        rig.StepUntil([] { return Drive::WayPastObstacle().has_value(); });
        // Until the level behind it has loaded.
        rig.game.Wait(3);
        ReportIdling(rig, "the privacy dialog over the first level and its lesson", kLargestMovingShare);
        rig.game.Tap(*Drive::WayPastObstacle());
        rig.game.Wait(1);
        ReportIdling(rig, "the lesson's pulsing hand", kLargestMovingShare);
    }
    // `StartAtHome` marks the reward as taken, but runs this callback afterwards, so the first day
    // is open again when the home scene appears.
    Rig rig(OpenDesktopWindow());
    rig.StartAtHome(
        [] { Mosaiq::Saved<Mosaiq::DailyRewardFeatureSaveData>().DailyRewardStates().front()->SetIsClaimed(false); });
    ReportIdling(rig, "at home, under the daily reward's glowing first day", kLargestMovingShare);
}

void MeasureMapLoad() {
    Rig rig;
    rig.StartAtHome();
    // Only asks for the level. `OpenLevel` would return after the load, when there is nothing left
    // to time.
    Rig::AskForLevel(Rig::LargestLevel());
    rig.StepUntil([] { return !Engine::Scenes::IsLoaded(Mosaiq::kHomeScene); });
    // The loader stays up for a set time before the load begins; frames in which it merely waits don't count.
    Cost start;
    // The condition is tested before each step, so `start` keeps the reading from just before the
    // step in which the scene appeared. That step counts in full.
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
    // As the game starts.
    auto codecs = Launcher::ReadAhead(Mosaiq::kFirstFrameSheet);
    const auto window = OpenWindow();
    // Counted from the start of the process, so this measure needs a process in which no other ran
    // before it.
    const Cost opening = Cost::SinceStart();
    Rig rig(window);
    // Wraps the rig's own setup. The old function is copied into the capture before the assignment
    // replaces it, so the renderer and the sound are still provided.
    rig.game.equip = [equip = rig.game.equip, &codecs](Launcher::Machine& machine) {
        equip(machine);
        machine.codecs = codecs;
    };
    Cost start;
    // The hook has to run the frame itself. Each frame overwrites `start`, so what remains is the
    // reading after the last one that `Start` ran.
    rig.game.aroundFrame = [&](const Engine::Action& frame) {
        frame();
        start = Cost::SinceStart();
    };
    rig.game.Start();
    Report("from the start of the process", start.elapsed, "ms", 250);
    Report("of that, until an empty GL window is open", opening.elapsed, "ms");
    Report("processor time of the main thread", start.mainThread, "ms");
    // What the first frame leaves for later, the mipmaps of its textures among it.
    double slowest = 0;
    rig.game.aroundFrame = [&](const Engine::Action& frame) { slowest = std::max(slowest, Cost::Of(frame).elapsed); };
    rig.game.Wait(1);
    Report("the slowest frame of the second after it", slowest, "ms");
}

}  // namespace Bench
