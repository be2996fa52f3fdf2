/*
 * Turns a command line into `Options` and runs a program with them. The options with a value sit
 * in one table, where each entry carries a callback that checks the text and stores it.
 * `ReadCommandLine` registers the table with the parser and then calls the callbacks for the
 * options that were given. `RunProgram` wraps both phases and maps their exceptions to different
 * exit codes.
 */
#include "app/options.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include <fmt/core.h>
#include <cxxopts.hpp>

#include "app/parse_number.h"
#include "host/memory.h"

namespace Launcher {
namespace {

constexpr int kFailureExitCode = 1;
constexpr int kUsageExitCode = 2;
constexpr int kSmallestSidePixels = 100;
constexpr int kLargestSidePixels = 8192;

// Splits at the first `x`, so `540x960` gives 540 and 960, while `540x960x2` is refused because
// `960x2` is not a whole number. Both sides must lie within the pixel limits, so `99x960` is
// refused too.
std::optional<Engine::Vec2i> ParseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseNumber(text.substr(0, cross), kSmallestSidePixels, kLargestSidePixels);
    const auto height = ParseNumber(text.substr(cross + 1), kSmallestSidePixels, kLargestSidePixels);
    if (!width || !height) return std::nullopt;
    return Engine::Vec2i{*width, *height};
}

bool TakeUrl(std::string& url, const std::string& value) {
    url = value;
    const auto hasScheme = [&](std::string_view scheme) { return url.starts_with(scheme) && url != scheme; };
    return (hasScheme("http://") || hasScheme("https://")) && url.find_first_of(" \t\r\n") == std::string::npos;
}

// The callbacks write through references into `options`, which must therefore outlive the returned
// list and stay where it is.
std::vector<Option> GameOptions(Options& options) {
    return {
        {"data-dir", "DIR", "Keep saves in this folder instead of the user's",
         [&](const std::string& value) {
             options.dataFolder = value;
             // A folder that looks like an option means that the value was left out.
             return !value.empty() && !value.starts_with("--");
         }},
        {"size", "WxH", fmt::format("Window size, each side {} to {}", kSmallestSidePixels, kLargestSidePixels),
         [&](const std::string& value) { return (options.windowSize = ParseSize(value)).has_value(); }},
        {"warehouse-url", "URL", "Send analytics to this http(s) address",
         std::bind_front(TakeUrl, std::ref(options.warehouseUrl))},
        {"gateway-url", "URL", "Fetch remote configuration from this http(s) address",
         std::bind_front(TakeUrl, std::ref(options.gatewayUrl))},
    };
}

/// Nothing when the command line asked a question, which has been answered.
std::optional<Options> ReadCommandLine(const Program& program, int argc, const char* const* argv) {
    Options options;
    std::vector<Option> known = GameOptions(options);
    known.insert(known.end(), program.ownOptions.begin(), program.ownOptions.end());

    cxxopts::Options parser(program.name, program.summary);
    parser.set_width(100);
    auto add = parser.add_options();
    // Every value is registered as plain text, which leaves the parsing and the range checks to
    // `take`.
    for (const Option& option : known) add(option.name, option.help, cxxopts::value<std::string>(), option.valueName);
    // The parser writes this flag straight into `options`, so it needs no entry in the table.
    add("offline", "Play as if there were no network", cxxopts::value(options.offline));
    add("version", "Show the version");
    add("h,help", "Show this help");

    const cxxopts::ParseResult given = parser.parse(argc, argv);
    if (!given.unmatched().empty()) throw std::invalid_argument("Unexpected argument " + given.unmatched().front());
    // Values are taken before the questions are answered, so a bad value is an error even next to
    // `--help`.
    for (const Option& option : known) {
        if (given.count(option.name) == 0) continue;
        const auto& value = given[option.name].as<std::string>();
        if (!option.take(value)) {
            throw std::invalid_argument(
                fmt::format("Bad value '{}' for --{} {}", value, option.name, option.valueName));
        }
    }

    // Help wins when both help and version are asked for.
    if (given.count("help") > 0) {
        fmt::print("{}", parser.help());
    } else if (given.count("version") > 0) {
        fmt::print("{} {}\n", program.name, MOSAIQ_VERSION);
    } else {
        return options;
    }
    return std::nullopt;
}

void Complain(const Program& program, std::string reason) {
    // An exception text may span several lines, but the complaint has to stay on one.
    std::ranges::replace(reason, '\n', ' ');
    fmt::print(stderr, "{}: {}\n", program.name, reason);
}

}  // namespace

int RunProgram(const Program& program, int argc, const char* const* argv) {
    Host::ReuseFreedMemory();
    std::optional<Options> options;
    try {
        options = ReadCommandLine(program, argc, argv);
    } catch (const std::exception& error) {
        Complain(program, fmt::format("{} (see --help)", error.what()));
        return kUsageExitCode;
    }
    // A separate block, so that an exception from the program gives 1 and not the usage code.
    try {
        // Empty options mean that help or the version was printed, which counts as success.
        if (options) program.run(*options);
        return 0;
    } catch (const std::exception& error) {
        Complain(program, error.what());
        return kFailureExitCode;
    }
}

}  // namespace Launcher
