#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace Host {

/// One column of a record as the file stores it. Blobs are not ours and make a record unreadable.
using StoredCell = std::variant<std::monostate, std::int64_t, double, std::string>;

/// One cell of a table's leaf page, read from the file's bytes.
struct LeafRecord {
    std::uint32_t page = 0;  // 1-based page number of the leaf that holds the cell
    std::int64_t rowid = 0;
    std::vector<StoredCell> columns;
};

/// Every record of every table leaf page that reads whole, overflow pages followed. Needs neither the file header
/// nor the schema: a damaged header or first page costs only the rows on that page. A record whose payload is longer
/// than `longestPayload` bytes is skipped unread, so memory stays bounded whatever the file claims.
std::vector<LeafRecord> ReadLeafRecords(const std::filesystem::path& file, std::size_t longestPayload);

}  // namespace Host
