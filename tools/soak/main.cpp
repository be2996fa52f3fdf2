/*
 * Runs the trial named on the command line with a seed and a count, and prints its figures and the
 * peak memory use.
 */
#include <map>
#include <stdexcept>

#include <fmt/core.h>

#include "app/options.h"
#include "app/parse_number.h"
#include "soak/soak.h"

int main(int argc, char** argv) {
    // A new trial needs this same signature, a row here and its name in the help text below.
    const std::map<std::string, std::string (*)(std::uint64_t, int)> trials{{"monkey", Soak::RunMonkey},
                                                                            {"kill", Soak::RunKills},
                                                                            {"salvage-kill", Soak::RunSalvageKills},
                                                                            {"mutate", Soak::RunMutations}};
    std::string trial = "monkey";
    std::optional<int> seed = 1;
    std::optional<int> count = 1000;

    const auto takeTrial = [&](const std::string& value) { return trials.contains(trial = value); };
    // The callback keeps a reference to the caller's variable, which must outlive the parsing. A
    // value that is refused leaves that variable empty, not at its default.
    const auto takeNumber = [](std::optional<int>& number) {
        return [&number](const std::string& value) {
            return (number = Launcher::ParseNumber(value, 1, 1'000'000'000)).has_value();
        };
    };
    return Launcher::RunProgram(
        {.name = "mosaiq-soak",
         .summary = "Mistreats Mosaiq for a long time, on a data folder of its own, and checks that nothing is lost.",
         .ownOptions = {{"trial", "NAME", "monkey, kill, salvage-kill or mutate (default monkey)", takeTrial},
                        {"seed", "N", "Seed of the trial (default 1)", takeNumber(seed)},
                        {"count", "N", "Events, kills or mutations (default 1000)", takeNumber(count)}},
         .run =
             [&](const Launcher::Options&) {
                 // The trial must finish before the peak is read, or the figure would miss its
                 // memory.
                 const std::string figures = trials.at(trial)(*seed, *count);
                 fmt::print("{}; peak resident size {:.0f} MB\n", figures, Soak::PeakResidentMegabytes());
             }},
        argc, argv);
}
