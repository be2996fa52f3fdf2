#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Launcher {

/// What every program that runs the game can be told.
struct Options {
    static constexpr Engine::Vec2i kDefaultWindowSize{540, 960};

    /// Without one, the user's.
    std::optional<std::filesystem::path> dataFolder;
    std::optional<Engine::Vec2i> windowSize;
    bool offline = false;
    /// Nothing leaves the machine while these are empty.
    std::string warehouseUrl;
    std::string gatewayUrl;
};

/// An option with a value.
struct Option {
    std::string name;
    std::string valueName;
    std::string help;
    /// False refuses the value.
    std::function<bool(const std::string& value)> take;
};

struct Program {
    std::string name;
    std::string summary;
    /// Beyond those of `Options`.
    std::vector<Option> ownOptions;
    std::function<void(const Options&)> run;
};

/// The whole of a `main`. Trouble is one line on standard error, with the exit code 2 for a bad command line and 1
/// for what the program throws.
int RunProgram(const Program& program, int argc, const char* const* argv);

}  // namespace Launcher
