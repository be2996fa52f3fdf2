#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "drive/driver.h"

/// Long, seeded trials of the promise that the game loses nothing. Each returns one line of figures, and throws at
/// the first broken promise.
namespace Soak {

/// The trial's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : bits(seed) {}

    /// From 0 up to but not including `count`.
    int Below(std::size_t count) { return static_cast<int>(bits() % count); }
    bool OneIn(int count) { return Below(count) == 0; }
    float Between(float min, float max) { return Engine::Lerp(min, max, static_cast<float>(Below(10'001)) / 10'000); }
    template <class Collection>
    auto& Pick(Collection& collection) {
        return *std::next(std::begin(collection), Below(std::size(collection)));
    }

private:
    std::mt19937_64 bits;
};

/// Silences the log while it lives, and remembers the first exception that the engine logged.
class ExceptionWatch {
public:
    ExceptionWatch();
    ~ExceptionWatch();

    void ThrowIfAny();

private:
    std::mutex mutex;
    std::string first;
};

/// Starts the game in a process of its own, and does `work` in its first scene. The process then ends without a
/// goodbye, so that the next start finds the files as a kill leaves them, unless `work` quits the game; it ends with 1
/// when the game threw or logged an exception.
pid_t Spawn(const std::filesystem::path& folder, std::uint64_t seed, const std::function<void(Drive::Driver&)>& work);
/// Waits for the process to end, and tells how it ended, as waitpid does.
int StatusOf(pid_t child);
/// Whether the process has ended, without waiting for it.
bool HasEnded(pid_t child);

/// A game that is ready to start on this folder, always at the same time of the same day.
Drive::Driver MakeGame(const std::filesystem::path& dataFolder, std::uint64_t seed);
/// Runs frames until no switch is under way, which after a start is in the home scene or the first level.
void WaitForScene(Drive::Driver& game);

/// The memory of its own that this process holds once its heap has given back what it keeps, as the game's window
/// does whenever it dozes. Pages read from files are the system's to drop: among them the code of the software
/// OpenGL that the first captured picture brings in, which stays mapped.
double HeldMegabytes();
/// What this process has allocated and not yet freed.
double AllocatedMegabytes();
/// The most that this process, or any that it has waited for, has held in memory at once.
double PeakResidentMegabytes();

/// Random taps, drags, pinches, keys, pauses, clock jumps, network changes and failing ads.
std::string RunMonkey(std::uint64_t seed, int events);
/// Kills the playing game at random moments.
std::string RunKills(std::uint64_t seed, int kills);
/// Kills the game while its start salvages a damaged save.
std::string RunSalvageKills(std::uint64_t seed, int kills);
/// Starts the game on damaged saves, store files and gateway replies.
std::string RunMutations(std::uint64_t seed, int mutations);

}  // namespace Soak
