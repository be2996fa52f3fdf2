/*
 * Runs the measures from a table, either one in this process or all in turn, each in a process of
 * its own. For the latter the program starts itself again with `--only` and the measure's name,
 * and waits for it before going on. The option handlers run first and leave their choice in `only`
 * and `Bench::growthSwitches`, which the run then reads.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

#include "app/options.h"
#include "bench/measures.h"
#include "engine/core/log.h"

namespace {

struct Measure {
    const char* name;
    const char* title;
    void (*run)();
};

// The names are what `--only` accepts, and the order is that of a full run.
constexpr std::array kMeasures = std::to_array<Measure>({
    {"pan", "Panning and zooming the largest map", Bench::MeasurePanAndZoom},
    {"drop", "Drops on the largest map, with their saves", Bench::MeasureDrops},
    {"list", "Scrolling through the level list", Bench::MeasureLevelList},
    {"load", "Loading the largest map", Bench::MeasureMapLoad},
    {"still", "Share of a core for a still screen", Bench::MeasureStillScreens},
    {"moving", "Share of a core for a screen where little moves, in a window on the desktop",
     Bench::MeasureMovingScreens},
    {"start", "The first frame", Bench::MeasureFirstFrame},
    {"memory", "Resident memory", Bench::MeasureMemory},
    {"switch", "Resident memory over scene switches", Bench::MeasureGrowth},
});

void Run(const Measure& measure) {
    // The mixer does all its work, but nobody has to listen.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Errors go to the error stream and other log lines are dropped, so standard output carries
    // just the figures.
    Engine::Log::Redirect([](Engine::Log::Level level, std::string_view line) {
        if (level == Engine::Log::Level::Error) fmt::print(stderr, "{}\n", line);
    });
    fmt::print("{} ({})\n", measure.title, measure.name);
    measure.run();
}

/// So that none finds the memory and the caches that another has left.
void RunInOwnProcess(const Measure& measure) {
    // The list has to end in a null pointer, by which the new process finds the end of its
    // arguments.
    const std::array<const char*, 4> arguments{"mosaiq-bench", "--only", measure.name, nullptr};
    pid_t child = 0;
    // On Linux this path leads to the running program itself, wherever it was started from.
    // `status` first takes the error number of the spawn, then what `waitpid` reports, which is 0
    // only for a normal exit with code 0. Anything else throws, and the remaining measures don't
    // run.
    int status = posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments.data()), environ);
    if (status == 0) waitpid(child, &status, 0);
    if (status != 0) throw std::runtime_error(fmt::format("Could not measure \"{}\"", measure.name));
}

}  // namespace

int main(int argc, char** argv) {
    // The end of the table stands for no choice, which means all measures.
    auto only = kMeasures.end();
    const auto takeName = [&](const std::string& name) {
        only = std::ranges::find_if(kMeasures, [&](const Measure& measure) { return name == measure.name; });
        return only != kMeasures.end();
    };
    const auto takeSwitches = [](const std::string& count) {
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), Bench::growthSwitches);
        // The whole word has to be a number: for "20x" parsing succeeds but stops at the "x", so
        // it is refused, as are "0" and "-5".
        return error == std::errc() && end == count.data() + count.size() && Bench::growthSwitches > 0;
    };
    const auto run = [&](const Launcher::Options&) {
        if (only != kMeasures.end()) return Run(*only);
        std::ranges::for_each(kMeasures, RunInOwnProcess);
    };
    return Launcher::RunProgram(
        {.name = "mosaiq-bench",
         .summary = "Measures the time and memory that Mosaiq takes, on a data folder of its own.",
         .ownOptions = {{"only", "NAME", "One measure, named as in brackets after its title", takeName},
                        {"switches", "COUNT", "How many scene switches \"switch\" makes, 200 unless given",
                         takeSwitches}},
         .run = run},
        argc, argv);
}
