#pragma once

#include <cstdint>
#include <string_view>

namespace Engine {

/// CRC-32 (the polynomial of zip and PNG) of `bytes`, continuing from `crc`, the checksum of the bytes before them.
/// Any single damaged byte, and any cut, changes it.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace Engine
