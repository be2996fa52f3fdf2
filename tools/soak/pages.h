#pragma once

#include <cstdint>
#include <filesystem>
#include <set>
#include <stdexcept>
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
    /// How far into its leaf the cell reaches, from the page's start: past its piece of the record, and past the number
    /// of its first overflow page when it has one.
    std::size_t leafEnd = 0;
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

/// What a damaged file holds of the sound one, page by page.
struct Damage {
    /// The 1-based pages of the sound file whose bytes the damaged one does not hold as they were.
    std::set<std::uint32_t> changed;
    /// The page of the sound file inside which the damaged file ends, if it does (it is among those changed), and how
    /// many of its bytes, from its start, the damaged file holds as they were.
    std::uint32_t cutPage = 0;
    std::size_t cutPageKept = 0;
};

Damage Compare(const std::string& sound, const std::string& damaged, std::size_t pageBytes);

/// What the trial believes of a damaged file, cell by cell of the sound one: whether it comes across, since none of
/// its pages changed, or since its leaf is the page where the damaged file ends, which holds it as it was up to where
/// the cell ends there, and none of its overflow pages changed.
std::vector<bool> WholeCells(const Layout& layout, const Damage& damage);

/// What the check below throws.
struct WrongBelief : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws unless `whole` holds of each cell exactly when the damaged file holds every byte that the cell needs as the
/// sound one held it: every byte of each page that its record lies on, but of the page where the damaged file ends,
/// when that is its leaf, only the bytes up to the cell's end there (the page's header, its cell pointers and the cells
/// that lie before it), since the game reads what a cut leaves of a page. The bytes are compared one by one, and the
/// pages and the cell's end found from where the record lies, so that no slip in numbering or comparing pages that the
/// belief came from is made again here.
void CheckWholeCells(const std::string& sound, const std::string& damaged, const Layout& layout,
                     const std::vector<bool>& whole);

/// Damages the sound file in a few ways, and throws unless the check above lets the trial's own belief of each pass,
/// and stops every belief that differs from it in the ways that a slip would give: every page taken for damaged,
/// pages numbered one low, a cut file's lost tail taken for whole, a cell that a cut goes through taken for whole, or
/// a cell on the page where a cut file ends taken for whole without its overflow pages. Gives what it stopped, for the
/// trial's figures.
std::string ProveCheckOfWholeCells(const std::string& sound, const Layout& layout);

}  // namespace Soak::Pages
