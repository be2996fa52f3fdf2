/*
 * Draws integers, floats and identifiers from one shared 64-bit generator. Each draw goes through
 * `NextBits`, which locks for a single step, so threads that draw at once share one sequence in
 * whatever order they arrive.
 */
#include "engine/core/random.h"

#include <cmath>
#include <mutex>
#include <random>

#include "engine/core/global.h"

namespace Engine::Random {
namespace {

struct Generator {
    std::mutex mutex;
    // Starts from the standard's fixed default seed, so runs that never call `Seed` draw the same
    // sequence too.
    std::mt19937_64 bits;
};

// The standard distributions differ between libraries, so ranges are cut from the raw bits here.
std::uint64_t NextBits() {
    auto& generator = Global<Generator>();
    const std::scoped_lock lock(generator.mutex);
    return generator.bits();
}

}  // namespace

void Seed(std::uint64_t seed) {
    auto& generator = Global<Generator>();
    const std::scoped_lock lock(generator.mutex);
    generator.bits.seed(seed);
}

int Int(int min, int max) {
    if (max <= min) return min;
    // Widened first, because the distance between two ints can exceed an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % count));
}

float Float(float min, float max) {
    // A float holds 24-bit integers exactly, and dividing by the largest of them lets the result
    // reach both 0 and 1.
    constexpr std::uint64_t kSteps = (1U << 24) - 1;
    return std::lerp(min, max, static_cast<float>(NextBits() & kSteps) / kSteps);
}

std::string Guid() {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& digit : guid) {
        if (digit == 'x') digit = "0123456789abcdef"[Int(0, 16)];
        if (digit == 'y') digit = "89ab"[Int(0, 4)];
    }
    return guid;
}

}  // namespace Engine::Random
