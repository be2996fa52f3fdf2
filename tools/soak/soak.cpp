#include "soak/soak.h"

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/core/log.h"
#include "game/shell/scenes/scene_loader.h"
#include "host/memory.h"

namespace Soak {

ExceptionWatch::ExceptionWatch() {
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
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / (1 << 10);
    }
    throw std::runtime_error("The system does not say how much memory the process holds");
}

double AllocatedMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double PeakResidentMegabytes() {
    rusage self{};
    rusage children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return static_cast<double>(std::max(self.ru_maxrss, children.ru_maxrss)) / (1 << 10);
}

}  // namespace Soak
