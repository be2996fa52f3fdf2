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
/// nor the schema: a damaged header or first page costs only the rows on that page. A page that the log beside the file
/// (`file` + "-wal") holds in a commit is read in its latest committed version from there, so a damaged file loses
/// nothing that only its log holds. A file cut inside a page still gives the cells that lie wholly in what is left.
/// A record whose payload is longer than `longestPayload` bytes is skipped unread. Whatever the bytes say, the work
/// and what it returns grow with the size of the file and its log alone: no page is read more than a few times in each
/// layout tried, and no byte comes back in more than two records, once from a leaf's cell and once from an overflow
/// page.
std::vector<LeafRecord> ReadLeafRecords(const std::filesystem::path& file, std::size_t longestPayload);

}  // namespace Host
