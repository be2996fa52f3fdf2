#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// CRC-32 (the polynomial of zip and PNG) of `bytes`, continuing from `crc`, the checksum of the bytes before them.
/// Damage within 32 bits in a row, such as a damaged byte, always changes it; any other change, a cut too, leaves it
/// as it was by a chance of one in 2^32, or on purpose: it tells damage, not a forgery. A view of any length is
/// summed whole.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace Engine
