/*
 * Reads the two options of its own into local variables, then starts a driver with them and
 * answers commands from standard input. The lambdas share these variables by reference, and
 * `RunProgram` is called while they are still alive.
 */
#include <iostream>
#include <limits>

#include "app/options.h"
#include "app/parse_number.h"
#include "drive/commands.h"
#include "host/desktop/desktop_device.h"

int main(int argc, char** argv) {
    std::optional<std::uint64_t> seed = 0;
    // Both variables start with a value because `drive` dereferences them unchecked. A value that
    // can't be parsed empties its variable and makes the callback return false, after which
    // `drive` must not run.
    std::optional<Engine::DateTime> now = Host::DesktopDevice(false).UtcNow();

    const auto takeSeed = [&](const std::string& value) {
        seed = Launcher::ParseNumber<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
        return seed.has_value();
    };
    const auto takeNow = [&](const std::string& value) { return (now = Engine::DateTime::Parse(value)).has_value(); };
    const auto drive = [&](const Launcher::Options& options) {
        Drive::Driver driver(*now);
        driver.options = options;
        driver.seed = *seed;
        driver.Start();
        Drive::RunCommands(driver, std::cin, std::cout);
    };
    return Launcher::RunProgram(
        {.name = "mosaiq-drive",
         .summary = "Runs Mosaiq without a window, by commands on standard input; README.md lists them.",
         .ownOptions = {{"seed", "N", "Seed of the random generator (default 0)", takeSeed},
                        {"now", "TIME", "Local time at the start, as 2026-03-05T14:07:09", takeNow}},
         .run = drive},
        argc, argv);
}
