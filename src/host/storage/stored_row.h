#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/platform/preference_store.h"
#include "host/storage/page_reader.h"

namespace Host {

/// Every change goes to both tables in the same commit. Each is a b-tree of its own, so no page holds both copies of
/// a row.
inline constexpr std::array<const char*, 2> kTables = {"prefs", "prefs_copy"};

/// No value of ours comes near it, so a longer one is damage, which is never loaded.
inline constexpr std::size_t kLongestValue = std::size_t{1} << 20;

/// A row of either table of prefs.db as the file holds it. A row carries the number of the commit that wrote it and
/// the checksum of the rest; a row written before the file had both holds NULL in them.
struct StoredRow {
    std::string key;
    StoredCell value;
    StoredCell serial;
    StoredCell checksum;

    bool operator==(const StoredRow&) const = default;
};

/// CRC-32 of the key, the value's type and bytes, and the serial.
std::int64_t Checksum(const std::string& key, const StoredCell& value, std::int64_t serial);

/// Holds: the checksum agrees with the rest of the row. Missing: a row from before the checksums, or one written by
/// other means. Broken: the row is damaged.
enum class Seal { Holds, Missing, Broken };
Seal SealOf(const StoredRow& row);

/// As the file stores the value: a float as a double, and one that is not a number as NULL, as SQLite does.
StoredCell ToCell(const Engine::PreferenceStore::Value& value);
Engine::PreferenceStore::Value ToValue(const StoredCell& cell);

}  // namespace Host
