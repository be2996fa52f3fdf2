#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

/// Where the rows of a sound prefs.db lie in its bytes, found by walking each table's b-tree from its root page as the
/// file format lays it out. The trial's own, apart from any reader of the game's, so that what it expects of a damaged
/// file follows from the file and not from what the game finds in it.
namespace Soak::Pages {

/// Bytes of the file, from `at` on.
struct Stretch {
    std::size_t at = 0;
    std::size_t length = 0;
};

/// One row: its record, on its leaf page and on the overflow pages that the record goes on to.
struct Cell {
    std::string table;
    std::string key;
    /// 1-based, the leaf first.
    std::vector<std::uint32_t> pages;
    /// Where the record lies in the file, stretch after stretch.
    std::vector<Stretch> record;
    /// Where the key's and the value's bytes lie in the record.
    Stretch keyBytes;
    Stretch valueBytes;
};

struct Layout {
    std::size_t pageBytes = 0;
    std::vector<Cell> cells;
    /// Every page of the tables' b-trees, 1-based: interior, leaf and overflow.
    std::set<std::uint32_t> tablePages;
    /// The bytes of the first page that hold something: the file's header, the page's own with its cell pointers,
    /// and the cells of the schema. Between them lies free space.
    std::vector<Stretch> firstPageInUse;
};

std::size_t Length(const std::vector<Stretch>& stretches);
/// Where the byte that comes `at` bytes into the stretches lies in the file.
std::size_t FileOffset(const std::vector<Stretch>& stretches, std::size_t at);

/// Throws unless the walk finds exactly the rows that SQLite reads.
Layout Read(const std::filesystem::path& file);

/// The 1-based pages of the sound file whose bytes the damaged one does not hold as they were.
std::set<std::uint32_t> ChangedPages(const std::string& sound, const std::string& damaged, std::size_t pageBytes);

}  // namespace Soak::Pages
