#pragma once

#include <cstdint>
#include <string>

/// The one source of chance, so that a run with a seed repeats exactly. Any thread may draw.
namespace Engine::Random {

void Seed(std::uint64_t seed);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Int(int min, int max);
/// Both bounds included.
float Float(float min, float max);
/// In its hyphenated form.
std::string Guid();

}  // namespace Engine::Random
