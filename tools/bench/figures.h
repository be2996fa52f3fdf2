#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/delegate.h"

namespace Bench {

/// In milliseconds.
struct Cost {
    /// By the clock on the wall, which other programs stretch.
    double elapsed = 0;
    /// Processor time of the game's main thread.
    double mainThread = 0;
    /// Processor time of all threads, those of a graphics driver without a card included.
    double allThreads = 0;

    static Cost Of(const Engine::Action& work);
    /// Of this process so far. The system keeps its start to a hundredth of a second, rounded down.
    static Cost SinceStart();

    Cost operator-(const Cost& other) const;
};

/// One part of each cost: the value that this percentage of them do not exceed.
double Percentile(const std::vector<Cost>& costs, double Cost::*part, int percent);
double ResidentMegabytes();

/// Prints one line of the table, and whether the figure keeps to its limit.
void Report(std::string_view what, double value, std::string_view unit, std::optional<double> limit = {});

}  // namespace Bench
