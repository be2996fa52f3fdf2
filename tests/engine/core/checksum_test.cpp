#include <sys/mman.h>

#include <array>
#include <random>

#include <gmock/gmock.h>
#include <zlib.h>

#include "engine/core/checksum.h"

namespace Engine {
namespace {

/// The sum as the versions before wrote it into every save, one bit at a time.
std::uint32_t EarlierCrc32(std::string_view bytes, std::uint32_t crc) {
    crc = ~crc;
    for (const char byte : bytes) {
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xEDB88320U : 0);
    }
    return ~crc;
}

TEST(Crc32, IsTheCommonOneAndTellsEveryFlippedBitAndCut) {
    const std::string text = R"({"Session_Count":"3","FIRST_DATE":"\"2026-03-05T14:07:09+00:00\""})";
    EXPECT_EQ(Crc32("123456789"), 0xCBF43926U);
    EXPECT_EQ(Crc32(std::string_view(text).substr(9), Crc32(std::string_view(text).substr(0, 9))), Crc32(text));
    for (std::size_t at = 0; at < text.size(); ++at) {
        EXPECT_NE(Crc32(text.substr(0, at)), Crc32(text)) << "cut at " << at;
        for (int bit = 0; bit < 8; ++bit) {
            std::string damaged = text;
            damaged[at] = static_cast<char>(damaged[at] ^ (1 << bit));
            EXPECT_NE(Crc32(damaged), Crc32(text)) << at << ", bit " << bit;
        }
    }
}

TEST(Crc32, GivesTheSumsThatSavesAlreadyHold) {
    constexpr std::string_view kNothing;
    for (auto [text, crc, sum] : {std::tuple{kNothing, 0U, 0U},
                                  {kNothing, 0x12345678U, 0x12345678U},
                                  {"a", 0U, 0xE8B7BE43U},
                                  {"The quick brown fox jumps over the lazy dog", 0U, 0x414FA339U}}) {
        EXPECT_EQ(Crc32(text, crc), sum) << text << " after " << crc;
    }
    // Every length up to a few of the words that a fast sum takes at once, from every alignment, after any sum.
    std::mt19937 bits(7);
    std::string bytes(4096, '\0');
    for (char& byte : bytes) byte = static_cast<char>(bits());
    for (std::size_t length = 0; length < 1200; ++length) {
        const std::size_t at = bits() % 16;
        const std::uint32_t crc = length % 3 == 0 ? 0 : bits();
        const std::string_view piece = std::string_view(bytes).substr(at, length);
        ASSERT_EQ(Crc32(piece, crc), EarlierCrc32(piece, crc)) << length << " bytes at " << at << " after " << crc;
    }
    EXPECT_EQ(Crc32(bytes, 0xDEADBEEFU), EarlierCrc32(bytes, 0xDEADBEEFU));
}

TEST(Crc32, SumsAViewLongerThanFourGibibytesWhole) {
    // Zeros that the system maps without holding them.
    constexpr std::size_t kLength = (std::size_t{1} << 32) + 3;
    void* zeros = mmap(nullptr, kLength, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(zeros, MAP_FAILED);
    const std::uint32_t sum = Crc32(std::string_view(static_cast<const char*>(zeros), kLength));
    munmap(zeros, kLength);
    // The sum of so many zeros, put together from the sum of one by doubling.
    uLong expected = crc32(0, reinterpret_cast<const Bytef*>("\0\0\0"), 1);
    for (int doubling = 0; doubling < 32; ++doubling)
        expected = crc32_combine(expected, expected, z_off_t{1} << doubling);
    expected = crc32_combine(expected, crc32(0, reinterpret_cast<const Bytef*>("\0\0\0"), 3), 3);
    EXPECT_EQ(sum, expected);
}

}  // namespace
}  // namespace Engine
