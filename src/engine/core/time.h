#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

/// Game time follows the time scale and never jumps far in one frame; real time does neither. Both count seconds since
/// the application started and stand still within a frame. Main thread only, unless stated.
namespace Engine::Time {

constexpr float kFixedStepSeconds = 0.02F;

double GameSeconds();
/// Any thread.
double RealSeconds();
float DeltaSeconds();
float RealDeltaSeconds();
std::int64_t FrameCount();

/// Forgives the rounding in a sum of frame times, so that 18 frames of 1/60 s do reach 0.3 s.
constexpr bool HasReached(double seconds, double deadline) {
    return seconds + 1e-5 >= deadline;
}

float Scale();
void SetScale(float scale);

/// The wall clock, which the player can change. Any thread.
DateTime UtcNow();
DateTime Now();
/// The device's clock that nobody can set, read at the moment of the call, also while the game is paused. Any thread.
TimeSpan Uptime();

}  // namespace Engine::Time

namespace Engine::Internal {

void AdvanceTime(double realSeconds);
/// True while game time holds another whole fixed step.
bool TakeFixedStep();

}  // namespace Engine::Internal
