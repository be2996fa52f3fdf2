/*
 * Pins the checksum of a stored row to known numbers and checks that it depends on the key, the
 * value, the value's type and the serial. One table compares Checksum with fixed results and hands
 * the same row to SealOf; the other takes pairs of rows whose raw bytes could coincide and expects
 * different sums.
 */
#include "host/storage/stored_row.h"

#include <bit>

#include <gmock/gmock.h>

namespace Host {
namespace {

using namespace std::string_literals;

struct Row {
    std::string key;
    StoredCell value;
    // Pairs that leave the serial out both get 1, so they differ in key or value alone.
    std::int64_t serial = 1;
};

TEST(RowChecksum, HoldsForTheRowsThatSavesAlreadyHold) {
    // The first three as a played save of the version before holds them; the others follow the same rule.
    struct Case {
        Row row;
        std::int64_t checksum;
    };
    for (const auto& [row, checksum] : {Case{{"HAS_LOCAL_DATA_KEY", std::int64_t{1}, 2}, 368452940},
                                        {{"PIPELINE_LOCAL_SAVE_VERSION_KEY", std::int64_t{1000026}, 2}, 3666800836},
                                        {{"TutorialSaveData", R"({"ltk":[],"ict":false})", 2}, 1544034734},
                                        {{"Volume", 0.5, 4}, 1098926892},
                                        {{"Gone", std::monostate(), 9}, 3823553691}}) {
        EXPECT_EQ(Checksum(row.key, row.value, row.serial), checksum) << row.key;
        EXPECT_EQ(SealOf({row.key, row.value, row.serial, checksum}), Seal::Holds) << row.key;
    }
}

TEST(RowChecksum, TellsApartRowsWhoseBytesWouldRunTogether) {
    // The byte that marks a text, which a key or a value may hold too.
    const std::string text(1, static_cast<char>(StoredCell(""s).index()));
    // Holds the same eight bytes as the real 1.0, so the type is the sole difference between the
    // two values.
    const std::int64_t one = std::bit_cast<std::int64_t>(1.0);
    struct Pair {
        const char* apart;
        Row one;
        Row other;
    };
    for (const auto& [apart, a, b] : {
             // If key, marker and text were simply joined, both rows would read ab, marker, c,
             // marker, d.
             Pair{"where the key ends", {"ab" + text + "c", "d"s}, {"ab", "c" + text + "d"}},
             {"an integer from a real of the same bytes", {"k", one}, {"k", 1.0}},
             {"an integer from a text of its bytes", {"k", std::int64_t{0x61}}, {"k", "a" + std::string(7, '\0')}},
             {"nothing from an empty text", {"k", std::monostate()}, {"k", ""s}},
             {"one row at two commits", {"k", "v"s, 1}, {"k", "v"s, 2}},
             {"one row at commits of the same low bytes", {"k", "v"s, 1}, {"k", "v"s, (std::int64_t{1} << 32) + 1}},
         }) {
        EXPECT_NE(Checksum(a.key, a.value, a.serial), Checksum(b.key, b.value, b.serial)) << apart;
    }
}

}  // namespace
}  // namespace Host
