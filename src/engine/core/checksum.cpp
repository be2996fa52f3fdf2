#include "engine/core/checksum.h"

#include <algorithm>

#include <zlib.h>

namespace Engine {

std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc) {
    // zlib's length is narrower than a view's, so a longer view is summed piece after piece. A piece is never empty,
    // so its pointer is never null: zlib answers a null one with the first sum, not with the one it was given.
    constexpr std::size_t kPieceBytes = std::size_t{1} << 30;
    uLong sum = crc;
    for (std::size_t at = 0; at < bytes.size(); at += kPieceBytes) {
        const std::size_t length = std::min(kPieceBytes, bytes.size() - at);
        sum = crc32(sum, reinterpret_cast<const Bytef*>(bytes.data() + at), static_cast<uInt>(length));
    }
    return static_cast<std::uint32_t>(sum);
}

}  // namespace Engine
