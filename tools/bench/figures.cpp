/*
 * Measures work in wall time and processor time and prints figures against their limits. A Cost is
 * either one reading of three clocks or the difference of two readings. For the whole process, the
 * start time comes from /proc instead of an earlier reading.
 */
#include "bench/figures.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>

#include <fmt/format.h>

namespace Bench {
namespace {

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Cost Clocks() {
    // Process start times count from boot as well, so SinceStart can subtract them. The second
    // clock is that of the calling thread, so measure from the main thread.
    return {Milliseconds(CLOCK_BOOTTIME), Milliseconds(CLOCK_THREAD_CPUTIME_ID),
            Milliseconds(CLOCK_PROCESS_CPUTIME_ID)};
}

/// Counted from 1, as proc(5) does.
double ProcessStatus(int field) {
    std::ifstream status("/proc/self/stat");
    std::string word;
    for (int i = 0; i < field; ++i) status >> word;
    return std::stod(word);
}

}  // namespace

Cost Cost::Of(const Engine::Action& work) {
    const Cost start = Clocks();
    work();
    return Clocks() - start;
}

Cost Cost::SinceStart() {
    constexpr int kStartTicks = 22;
    // At 100 ticks per second, 12345 ticks are 123450 ms. The processor clocks start at zero with
    // the process and need no correction.
    return Clocks() - Cost{.elapsed = ProcessStatus(kStartTicks) * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK))};
}

Cost Cost::operator-(const Cost& other) const {
    return {elapsed - other.elapsed, mainThread - other.mainThread, allThreads - other.allThreads};
}

double Percentile(const std::vector<Cost>& costs, double Cost::*part, int percent) {
    std::vector<Cost> sorted = costs;
    std::ranges::sort(sorted, {}, part);
    // The rank is rounded up: 95 percent of 10 costs is rank 10, the largest. Without costs the
    // index wraps around and at() throws.
    return sorted.at((sorted.size() * percent + 99) / 100 - 1).*part;
}

double ResidentMegabytes() {
    constexpr int kResidentPages = 24;
    return ProcessStatus(kResidentPages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

void Report(std::string_view what, double value, std::string_view unit, std::optional<double> limit) {
    fmt::print("  {:<58}{:>9.2f} {:<3}", what, value, unit);
    if (limit) fmt::print("  at most {:<5}{}", *limit, value <= *limit ? "ok" : "MISSED");
    fmt::print("\n");
    std::fflush(stdout);
}

}  // namespace Bench
