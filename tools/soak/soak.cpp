/*
 * Forks games into child processes, steps them to a scene, and measures this process's memory.
 * Spawn chains the steps in the child: it builds a game, starts it, waits for a scene, runs the
 * work, and turns any exception, thrown or logged, into the exit code. The parent can poll with
 * HasEnded and then collect that code with StatusOf.
 */
#include "soak/soak.h"

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/shell/scenes/scene_loader.h"
#include "host/memory.h"

#ifdef __SANITIZE_ADDRESS__
// The sanitizer's own heap, which takes the place of the system's.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Soak {

ExceptionWatch::ExceptionWatch() {
    // The handler captures `this`, so the destructor has to remove it before the mutex and the
    // string go away.
    Engine::Log::Redirect([this](Engine::Log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        if (first.empty() && line.starts_with("Exception: ")) first = line;
    });
}

ExceptionWatch::~ExceptionWatch() {
    Engine::Log::Redirect({});
}

void ExceptionWatch::ThrowIfAny() {
    const std::scoped_lock lock(mutex);
    if (!first.empty()) throw std::runtime_error(first);
}

pid_t Spawn(const std::filesystem::path& folder, std::uint64_t seed, const std::function<void(Drive::Driver&)>& work) {
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("Can't start a process");
    if (child > 0) return child;
    try {
        ExceptionWatch exceptions;
        Drive::Driver game = MakeGame(folder, seed);
        game.Start();
        WaitForScene(game);
        work(game);
        exceptions.ThrowIfAny();
        // _exit runs no destructors or exit handlers, so neither the game nor state copied from
        // the parent is wound down here.
        _exit(0);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        _exit(1);
    }
}

int StatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool HasEnded(pid_t child) {
    siginfo_t info{};
    // WNOWAIT leaves the ended child for StatusOf to collect. With WNOHANG a running child also
    // yields 0, but si_pid stays zero; a failed call counts as ended.
    return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

Drive::Driver MakeGame(const std::filesystem::path& dataFolder, std::uint64_t seed) {
    Drive::Driver game(Engine::DateTime::Parse("2026-03-05T14:07:09").value());
    game.options.dataFolder = dataFolder;
    game.seed = seed;
    return game;
}

void WaitForScene(Drive::Driver& game) {
    constexpr int kPatienceFrames = 30 * Drive::Driver::kFramesPerSecond;
    for (int frame = 0; frame < kPatienceFrames; ++frame, game.Step()) {
        const Mosaiq::SceneLoader& loader = *Mosaiq::SceneLoader::Instance();
        if (!loader.IsSwitching() && loader.CurrentScene() != Mosaiq::kStartUpScene) return;
    }
    throw std::runtime_error("The game reached no scene");
}

double HeldMegabytes() {
    Host::ReturnFreedMemory();
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, so 204800 becomes 200.
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / (1 << 10);
    }
    throw std::runtime_error("The system does not say how much memory the process holds");
}

double AllocatedMegabytes() {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps on their own; hblkhd adds them.
    const std::size_t bytes = heap.uordblks + heap.hblkhd;
#endif
    return static_cast<double>(bytes) / (1 << 20);
}

double PeakResidentMegabytes() {
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    // Linux reports ru_maxrss in kB, and for children it is the largest one, not their sum.
    return static_cast<double>(std::max(self.ru_maxrss, children.ru_maxrss)) / (1 << 10);
}

}  // namespace Soak
