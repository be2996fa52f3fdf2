/*
 * Finds where the rows of an SQLite file lie by walking its table pages without SQLite, then
 * judges which of them a damaged copy of the file still holds. Read builds the Layout from the
 * sound file and accepts it when its rows agree with what SQLite reads. Compare sets the damaged
 * bytes against the sound ones page by page, and WholeCells turns that Damage into a belief about
 * each cell, in the order of the layout's cells. CheckWholeCells tests the belief against the
 * bytes themselves, by way of NeededBytes and not of Damage. ProveCheckOfWholeCells tests that
 * check in turn, by handing it beliefs that are wrong on purpose.
 */
#include "soak/pages.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/core/files.h"
#include "soak/rows.h"

namespace Soak::Pages {
namespace {

constexpr std::uint8_t kInteriorTablePage = 5;
constexpr std::uint8_t kLeafTablePage = 13;
/// The first page holds the file's header before its own.
constexpr std::size_t kFileHeaderBytes = 100;

// Thrown wherever the bytes do not read as table pages. Read catches it and throws a plain
// runtime_error that also names the file, so the helpers need not know which file they read.
struct BadFile : std::runtime_error {
    using runtime_error::runtime_error;
};

std::uint64_t Number(std::string_view bytes, std::size_t at, int width) {
    // Numbers in the file are big-endian: the bytes 0x10 0x00 give 4096. Offsets come from the
    // file itself, so the bounds are checked here, before a byte is read.
    if (at + width > bytes.size()) throw BadFile(fmt::format("a number at {} lies past the end", at));
    std::uint64_t number = 0;
    for (int byte = 0; byte < width; ++byte) number = number << 8 | static_cast<std::uint8_t>(bytes[at + byte]);
    return number;
}

/// Reads the variable-length integer at `at`, and moves `at` past it.
std::uint64_t Varint(std::string_view bytes, std::size_t& at) {
    std::uint64_t number = 0;
    // Each of the first eight bytes gives seven bits, the highest first, and its top bit says that
    // another follows: 0x81 0x00 gives 1 << 7 | 0, which is 128. A ninth byte gives all its eight
    // bits, which makes up the full 64.
    for (int byte = 0; byte < 8; ++byte) {
        const auto next = Number(bytes, at++, 1);
        number = number << 7 | (next & 0x7f);
        if (next < 0x80) return number;
    }
    return number << 8 | Number(bytes, at++, 1);
}

/// How many bytes a column of this serial type takes in a record.
std::size_t ColumnBytes(std::uint64_t type) {
    // Types 0, 8 and 9 take no bytes, since the type alone tells the value: null, 0 or 1. From 12
    // on, even types are blobs and odd ones texts, with the length in the type: 19 is a text of
    // (19 - 12) / 2 = 3 bytes.
    constexpr std::size_t kFixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (type < std::size(kFixed)) return kFixed[type];
    if (type < 12) throw BadFile(fmt::format("a column of the reserved type {}", type));
    return (type - 12) / 2;
}

bool IsText(std::uint64_t type) {
    return type >= 13 && type % 2 == 1;
}

std::string Gather(const std::string& bytes, const std::vector<Stretch>& stretches) {
    std::string gathered;
    for (const Stretch& stretch : stretches) {
        // Checked by hand because append cuts a length that runs past the end short without a
        // word, and a record missing its tail would go on as if complete.
        if (stretch.at + stretch.length > bytes.size()) throw BadFile("a record lies past the end");
        gathered.append(bytes, stretch.at, stretch.length);
    }
    return gathered;
}

/// Throws unless the walk found the rows of the table that SQLite reads, their texts byte for byte.
void Compare(const std::filesystem::path& file, const std::string& bytes, const Layout& layout, const char* table) {
    const Rows::Table rows = Rows::Read(file, table);
    std::size_t cells = 0;
    for (const Cell& cell : layout.cells) {
        if (cell.table != table) continue;
        ++cells;
        const auto row = rows.find(cell.key);
        // Stays null when the row's value is no text. Such a row is matched by its key alone.
        const auto* text = row == rows.end() ? nullptr : std::get_if<std::string>(&row->second);
        if (row == rows.end() ||
            (text && Gather(bytes, cell.record).substr(cell.valueBytes.at, cell.valueBytes.length) != *text))
            throw std::runtime_error(fmt::format("The walk through {} read {} otherwise than SQLite", table, cell.key));
    }
    // The loop above looks just at cells that the walk found, so a row that it missed shows up
    // here, in the count.
    if (cells != rows.size())
        throw std::runtime_error(
            fmt::format("The walk through {} found {} rows where SQLite reads {}", table, cells, rows.size()));
}

// Goes down from a table's root to its leaves and appends a Cell to the layout for each row. One
// Walk serves both tables, so a page claimed by the two of them fails in Enter just as a loop
// within one does.
class Walk {
public:
    // The layout's pageBytes must be set before this, as the page count and the usable bytes come
    // from it. A part of a page at the end of the file is not counted. The byte at 20 tells how
    // many bytes at the end of each page are set aside and hold no cells.
    Walk(const std::string& bytes, Layout& layout)
        : bytes(bytes), layout(layout), pageCount(bytes.size() / layout.pageBytes) {
        const std::size_t reserved = Number(bytes, 20, 1);
        usableBytes = layout.pageBytes - reserved;
    }

    void Table(const std::string& name, std::uint32_t root) {
        table = name;
        Page(root);
    }

private:
    /// Counts the page as one of the tables', and gives where it starts. A page reached twice would make the walk go
    /// round.
    std::size_t Enter(std::uint64_t page) {
        if (page == 0 || page > pageCount) throw BadFile(fmt::format("page {} lies outside the file", page));
        if (!layout.tablePages.insert(static_cast<std::uint32_t>(page)).second)
            throw BadFile(fmt::format("page {} is reached twice", page));
        // Pages are numbered from 1: with pages of 4096 bytes, page 3 starts at 8192.
        return (page - 1) * layout.pageBytes;
    }

    void Page(std::uint64_t page) {
        const std::size_t start = Enter(page);
        // Only the page's own header shifts on the first page. The cell offsets below still count
        // from the start of the page, so they are added to start and not to header.
        const std::size_t header = start + (page == 1 ? kFileHeaderBytes : 0);
        const auto type = Number(bytes, header, 1);
        const auto cells = Number(bytes, header + 3, 2);
        if (type == kInteriorTablePage) {
            // Each cell: the page of the rows up to its rowid, then the rowid; the page after the last comes last.
            for (std::size_t cell = 0; cell < cells; ++cell)
                Page(Number(bytes, start + Number(bytes, header + 12 + 2 * cell, 2), 4));
            // An interior header is 12 bytes long where a leaf's is 8. The four more hold this
            // last child, which has no cell of its own, so leaving it out would lose the rows with
            // the highest rowids.
            Page(Number(bytes, header + 8, 4));
        } else if (type == kLeafTablePage) {
            for (std::size_t cell = 0; cell < cells; ++cell)
                LeafCell(static_cast<std::uint32_t>(page), start + Number(bytes, header + 8 + 2 * cell, 2));
        } else {
            throw BadFile(fmt::format("page {} of {} is of type {}", page, table, type));
        }
    }

    /// How much of a record of this size its leaf holds, by the file format's rule for table leaves.
    std::size_t LocalBytes(std::size_t payload) const {
        // With 4096 usable bytes, most is 4061 and least is 489. A payload of 5000 keeps 489 +
        // 4511 % 4092 = 908 bytes on the leaf, and the other 4092 fill one overflow page exactly.
        // For 4500 the same sum gives 4500, which is more than fits, so the leaf keeps 489.
        const std::size_t most = usableBytes - 35;
        if (payload <= most) return payload;
        const std::size_t least = (usableBytes - 12) * 32 / 255 - 23;
        const std::size_t local = least + (payload - least) % (usableBytes - 4);
        return local <= most ? local : least;
    }

    void LeafCell(std::uint32_t page, std::size_t at) {
        Cell cell{.table = table, .pages = {page}};
        const std::size_t payload = Varint(bytes, at);
        // The result is dropped, but the call must stay: it moves `at` on to where the record
        // starts.
        Varint(bytes, at);  // The rowid: the trial knows rows by their keys.
        const std::size_t local = LocalBytes(payload);
        cell.record.push_back({at, local});
        std::size_t left = payload - local;
        // Counted from the start of the page, not of the file, so that it can be held against
        // Damage's cutPageKept. The four bytes are the number of the first overflow page, which
        // follows the leaf's piece of the record.
        cell.leafEnd = at + local + (left > 0 ? 4 : 0) - (page - 1) * layout.pageBytes;
        // Follows the overflow pages, each of which starts with the number of the next and then
        // holds its piece of the record. What ends the loop is `left`, not a zero page number, so
        // a chain that stops too early makes Enter throw on page 0. Enter also stops a chain that
        // turns back on itself.
        for (std::uint64_t next = left > 0 ? Number(bytes, at + local, 4) : 0; left > 0;) {
            const std::size_t start = Enter(next);
            cell.pages.push_back(static_cast<std::uint32_t>(next));
            const std::size_t piece = std::min(left, usableBytes - 4);
            cell.record.push_back({start + 4, piece});
            left -= piece;
            next = Number(bytes, start, 4);
        }

        const std::string record = Gather(bytes, cell.record);
        std::size_t header = 0;
        // The record starts with the length of its header, which counts itself, and then the
        // column types. With a header of 3 bytes and the types 19 and 23, the key is the 3 bytes
        // at 3 and the value the 5 bytes at 6. These offsets are into the gathered record;
        // FileOffset turns such an offset into a place in the file.
        const std::size_t headerBytes = Varint(record, header);
        const auto keyType = Varint(record, header);
        const auto valueType = Varint(record, header);
        // Having read past the header's end means that the record has fewer than two columns, and
        // that a byte of a column was taken for a type.
        if (!IsText(keyType) || header > headerBytes) throw BadFile(fmt::format("a row of {} has no text key", table));
        cell.keyBytes = {headerBytes, ColumnBytes(keyType)};
        cell.valueBytes = {headerBytes + cell.keyBytes.length, ColumnBytes(valueType)};
        // This covers the key too, since the value starts where the key ends.
        if (cell.valueBytes.at + cell.valueBytes.length > record.size())
            throw BadFile(fmt::format("a row of {} is longer than its record", table));
        cell.key = record.substr(cell.keyBytes.at, cell.keyBytes.length);
        layout.cells.push_back(std::move(cell));
    }

    const std::string& bytes;
    Layout& layout;
    // Whole pages in the file, and so the highest page number that Enter lets through.
    std::size_t pageCount;
    std::size_t usableBytes = 0;
    // The table being walked, which goes into its cells and into the messages.
    std::string table;
};

/// Where the cell ends in the file, found from where its record lies: past its piece on its leaf, and past the number
/// of its first overflow page when the record goes on.
std::size_t CellEnd(const Cell& cell) {
    // The leaf's piece is the first in the record, as LeafCell puts it there before any overflow.
    // The result is an offset in the file, where leafEnd is one in the page.
    const Stretch& leafPiece = cell.record.front();
    return leafPiece.at + leafPiece.length + (cell.record.size() > 1 ? 4 : 0);
}

/// The bytes of the sound file that a cell needs to come across, found from where its record lies: every page that
/// the record lies on, but of its leaf, when the damaged file ends inside it, the bytes up to the cell's end there.
std::vector<Stretch> NeededBytes(const Layout& layout, const Cell& cell, std::size_t damagedBytes) {
    std::set<std::size_t> pages;
    for (const Stretch& stretch : cell.record) {
        // An empty piece is taken as one byte long, so that its page still counts as needed.
        const std::size_t end = stretch.at + std::max<std::size_t>(stretch.length, 1);
        for (std::size_t page = stretch.at / layout.pageBytes; page * layout.pageBytes < end; ++page)
            pages.insert(page);
    }
    const std::size_t leafPage = cell.record.front().at / layout.pageBytes;
    // A file cut exactly where a page ends has no page that it ends in. With pages of 4096 bytes,
    // a file of 10000 ends inside the page at index 2, with 1808 bytes of it left. Indexes here
    // start at 0, unlike the page numbers in Cell.
    const bool endsInLeaf = damagedBytes % layout.pageBytes != 0 && damagedBytes / layout.pageBytes == leafPage;
    std::vector<Stretch> needed;
    needed.reserve(pages.size());
    for (const std::size_t page : pages) {
        const std::size_t start = page * layout.pageBytes;
        if (page == leafPage && endsInLeaf) {
            // Starts at the page and not at the cell, because the page's header and the offsets of
            // its cells are needed to find the cell at all.
            needed.push_back({start, CellEnd(cell) - start});
        } else {
            needed.push_back({start, layout.pageBytes});
        }
    }
    return needed;
}

bool HoldsAsItWas(const std::string& sound, const std::string& damaged, const Stretch& stretch) {
    for (std::size_t at = stretch.at; at < stretch.at + stretch.length; ++at) {
        // A byte past the damaged file's end counts as changed. The size is tested first, so that
        // no byte beyond the end is read.
        if (at >= damaged.size() || damaged[at] != sound[at]) return false;
    }
    return true;
}

}  // namespace

std::size_t Length(const std::vector<Stretch>& stretches) {
    std::size_t length = 0;
    for (const Stretch& stretch : stretches) length += stretch.length;
    return length;
}

// Takes an offset into the joined stretches and gives the place in the file. With stretches of 10
// bytes at 100 and 20 bytes at 500, offset 12 is 2 into the second, so 502. An offset equal to the
// whole length already throws.
std::size_t FileOffset(const std::vector<Stretch>& stretches, std::size_t at) {
    for (const Stretch& stretch : stretches) {
        if (at < stretch.length) return stretch.at + at;
        at -= stretch.length;
    }
    throw std::out_of_range("The stretches are shorter");
}

Layout Read(const std::filesystem::path& file) {
    const std::string bytes = Engine::Files::Read(file);
    Layout layout;
    try {
        const auto pageBytes = Number(bytes, 16, 2);
        // The largest page size does not fit the header's two bytes.
        layout.pageBytes = pageBytes == 1 ? 1 << 16 : pageBytes;
        const bool interior = Number(bytes, kFileHeaderBytes, 1) == kInteriorTablePage;
        const std::size_t pointersEnd =
            kFileHeaderBytes + (interior ? 12 : 8) + 2 * Number(bytes, kFileHeaderBytes + 3, 2);
        const std::size_t cellsStart = Number(bytes, kFileHeaderBytes + 5, 2);
        // The used parts of the first page: the headers with the cell offsets after them, and the
        // cells at the page's end. The gap between is left out. For a leaf with two cells the
        // first part ends at 100 + 8 + 4 = 112.
        layout.firstPageInUse = {{0, pointersEnd}, {cellsStart, layout.pageBytes - cellsStart}};
        Walk walk(bytes, layout);
        const auto roots = Rows::TableRoots(file);
        for (const char* table : {Rows::kMain, Rows::kCopy}) {
            // A table without a root adds no cells, and Compare below then passes only if SQLite
            // reads no rows of it either.
            if (roots.contains(table)) walk.Table(table, roots.at(table));
        }
    } catch (const BadFile& error) {
        throw std::runtime_error(fmt::format("The walk through {} failed: {}", file.string(), error.what()));
    }

    for (const char* table : {Rows::kMain, Rows::kCopy}) Compare(file, bytes, layout, table);
    return layout;
}

Damage Compare(const std::string& sound, const std::string& damaged, std::size_t pageBytes) {
    Damage damage;
    for (std::size_t start = 0; start < sound.size(); start += pageBytes) {
        // A page that the damaged file holds only in part counts as changed, even if the part is
        // as it was. The size test must come first, as compare throws when its start lies past the
        // end.
        if (damaged.size() < start + pageBytes || damaged.compare(start, pageBytes, sound, start, pageBytes) != 0)
            damage.changed.insert(static_cast<std::uint32_t>(start / pageBytes + 1));
    }
    const std::size_t cutStart = damaged.size() / pageBytes * pageBytes;
    if (damaged.size() % pageBytes != 0 && cutStart < sound.size()) {
        damage.cutPage = static_cast<std::uint32_t>(cutStart / pageBytes + 1);
        const std::string_view kept = std::string_view(damaged).substr(cutStart);
        const std::string_view was = std::string_view(sound).substr(cutStart, pageBytes);
        // Counts the bytes from the page's start that are still right, up to the first wrong one
        // or the cut. With pages of 4096 bytes and a damaged file of 10000, that is at most 1808,
        // on page 3.
        damage.cutPageKept = static_cast<std::size_t>(std::ranges::mismatch(kept, was).in1 - kept.begin());
    }
    return damage;
}

std::vector<bool> WholeCells(const Layout& layout, const Damage& damage) {
    std::vector<bool> whole;
    for (const Cell& cell : layout.cells) {
        const auto unchanged = [&](auto page) { return !damage.changed.contains(page); };
        const std::uint32_t leaf = cell.pages.front();
        // A leaf that the file ends in still gives its cell when the bytes kept reach the cell's
        // end: with a leafEnd of 3000, 3000 bytes are enough and 2999 are not. Overflow pages get
        // no such grace and must be unchanged as a whole, which is also what NeededBytes asks.
        const bool leafHolds = unchanged(leaf) || (leaf == damage.cutPage && cell.leafEnd <= damage.cutPageKept);
        whole.push_back(leafHolds && std::all_of(cell.pages.begin() + 1, cell.pages.end(), unchanged));
    }
    return whole;
}

void CheckWholeCells(const std::string& sound, const std::string& damaged, const Layout& layout,
                     const std::vector<bool>& whole) {
    if (whole.size() != layout.cells.size())
        throw WrongBelief(fmt::format("The trial believes {} rows of a file of {}", whole.size(), layout.cells.size()));
    for (std::size_t at = 0; at < whole.size(); ++at) {
        const Cell& cell = layout.cells[at];
        const bool holds = std::ranges::all_of(NeededBytes(layout, cell, damaged.size()), [&](const Stretch& stretch) {
            return HoldsAsItWas(sound, damaged, stretch);
        });
        // Throws on a difference either way: a lost row believed whole, or a whole row believed
        // lost.
        if (holds != whole[at])
            throw WrongBelief(
                fmt::format("The trial takes the row of {} in {} for {}, but {} of the pages that it needs", cell.key,
                            cell.table, whole[at] ? "whole" : "damaged",
                            holds ? "the damaged file holds every byte as it was"
                                  : "the damaged file lacks or has changed a byte"));
    }
}

std::string ProveCheckOfWholeCells(const std::string& sound, const Layout& layout) {
    const std::size_t pageBytes = layout.pageBytes;
    std::uint32_t lastPage = 0;
    // The highest page that a row lies on, so that the cuts there surely take something from a row
    // and not just from pages that no cell uses.
    for (const Cell& cell : layout.cells) lastPage = std::max(lastPage, *std::ranges::max_element(cell.pages));
    std::string flipped = sound;
    // Changes the first byte of the first row's record. A layout without cells throws here, so the
    // file needs at least one row.
    flipped.at(FileOffset(layout.cells.at(0).record, 0)) ^= 1;
    const Cell& longest = *std::ranges::max_element(layout.cells, std::less(),
                                                    [](const Cell& cell) { return cell.record.front().length; });
    std::vector<std::pair<const char*, std::string>> damages = {
        {"a flipped bit", flipped},
        {"a cut where a page ends", sound.substr(0, (lastPage - 1) * pageBytes)},
        {"a cut inside a page", sound.substr(0, (lastPage - 1) * pageBytes + pageBytes / 2)},
        {"a cut through the middle of a cell",
         sound.substr(0, longest.record.front().at + longest.record.front().length / 2)},
    };
    // Cuts where a cell ends, found from where the records lie, as the check finds what a cell needs, and not from what
    // the belief reads. Not every file has each kind of cell, and where it lacks one, no cut can show a belief wrong
    // about such a cell.
    const auto endingInside = [&](auto kind) -> const Cell* {
        // Leaves out cells that end where their page ends: a cut there leaves no page in part, and
        // so nothing for cutPageKept to decide.
        const auto found = std::ranges::find_if(
            layout.cells, [&](const Cell& cell) { return CellEnd(cell) % pageBytes != 0 && kind(cell); });
        return found == layout.cells.end() ? nullptr : &*found;
    };
    const Cell* plain = endingInside([](const Cell& cell) { return cell.record.size() == 1; });
    const Cell* spilling = endingInside([](const Cell& cell) { return cell.record.size() > 1; });
    // Its overflow pages before its leaf, so that a cut on the leaf keeps them.
    const Cell* spillingBack = endingInside([](const Cell& cell) {
        return cell.record.size() > 1 &&
               std::all_of(cell.record.begin() + 1, cell.record.end(),
                           [&](const Stretch& piece) { return piece.at < cell.record.front().at; });
    });
    if (plain) damages.emplace_back("a cut just past a cell", sound.substr(0, CellEnd(*plain)));
    if (spilling) {
        std::string damaged = sound;
        // Changes the first byte of the record on its first overflow page. If that page lies
        // before the cut, it stays in the file but changed; if after, the cut takes it. In both
        // cases the leaf holds its part and the row is still lost.
        damaged.at(spilling->record[1].at) ^= 1;
        damaged.resize(CellEnd(*spilling));
        damages.emplace_back("a cut just past a cell whose overflow is damaged", std::move(damaged));
    }
    if (spillingBack) {
        damages.emplace_back("a cut one byte short of a cell's end, which is the number of its overflow page",
                             sound.substr(0, CellEnd(*spillingBack) - 1));
    }

    using Belief = std::function<std::vector<bool>(const std::string& damaged)>;
    const auto ownDamage = [&](const std::string& damaged) { return Compare(sound, damaged, pageBytes); };
    const auto overflowHolds = [](const Cell& cell, const Damage& damage) {
        return std::none_of(cell.pages.begin() + 1, cell.pages.end(),
                            [&](std::uint32_t page) { return damage.changed.contains(page); });
    };
    // The trial's own belief, but of each cell whose leaf is the page where the file ends, what `holds` says.
    const auto onCutPage = [&](auto holds) -> Belief {
        // `holds` is copied because it ends when onCutPage returns, while the rest are locals of
        // the function that outlive the beliefs.
        return [&, holds](const std::string& damaged) {
            const Damage own = ownDamage(damaged);
            std::vector<bool> whole = WholeCells(layout, own);
            for (std::size_t at = 0; at < whole.size(); ++at) {
                const Cell& cell = layout.cells[at];
                // When the file ends where a page does, cutPage is 0, which is no cell's page, and
                // the belief stays the trial's own.
                if (cell.pages.front() == own.cutPage) whole[at] = holds(cell, own, damaged.size() % pageBytes);
            }
            return whole;
        };
    };
    std::vector<std::pair<const char*, Belief>> wrongBeliefs = {
        {"every page damaged",
         [&](const std::string&) {
             Damage every;
             for (std::uint32_t page = 1; page <= sound.size() / pageBytes; ++page) every.changed.insert(page);
             return WholeCells(layout, every);
         }},
        {"pages numbered one low",
         [&](const std::string& damaged) {
             const Damage own = ownDamage(damaged);
             // Page 0 must stay 0, as one less would wrap round to the highest number.
             Damage lower{.cutPage = own.cutPage == 0 ? 0 : own.cutPage - 1, .cutPageKept = own.cutPageKept};
             for (const std::uint32_t page : own.changed) lower.changed.insert(page - 1);
             return WholeCells(layout, lower);
         }},
        {"a cut file's lost tail whole",
         [&](const std::string& damaged) {
             // Compares just the bytes that both files have, so pages lost altogether never get
             // into `changed` and their rows pass for whole.
             Damage kept;
             for (std::size_t start = 0; start < std::min(sound.size(), damaged.size()); start += pageBytes) {
                 const std::size_t length = std::min(pageBytes, damaged.size() - start);
                 if (damaged.compare(start, length, sound, start, length) != 0)
                     kept.changed.insert(static_cast<std::uint32_t>(start / pageBytes + 1));
             }
             return WholeCells(layout, kept);
         }},
        {"a cell that a cut goes through whole", onCutPage([&](const Cell& cell, const Damage& own, std::size_t left) {
             // True for any cell on the cut page as long as the bytes left there are unchanged,
             // wherever in the page the cell ends.
             return own.cutPageKept == left && overflowHolds(cell, own);
         })},
    };
    std::string untried;
    // A belief about a kind of cell that the file lacks would fail the proof below, as no damage
    // could show it wrong. It is named in the result instead.
    const auto tryIf = [&](const Cell* cell, const char* belief, Belief believe) {
        if (cell) {
            wrongBeliefs.emplace_back(belief, std::move(believe));
        } else {
            untried += fmt::format(", and no row of the file could show {}", belief);
        }
    };
    tryIf(spilling, "a cell on a cut page whole without its overflow",
          onCutPage([](const Cell& cell, const Damage& own, std::size_t) { return cell.leafEnd <= own.cutPageKept; }));
    tryIf(spillingBack, "a cell whole without the number of its overflow page",
          onCutPage([&](const Cell& cell, const Damage& own, std::size_t) {
              return cell.leafEnd - (cell.pages.size() > 1 ? 4 : 0) <= own.cutPageKept && overflowHolds(cell, own);
          }));
    tryIf(plain, "a cell that ends where a cut file ends damaged",
          onCutPage([&](const Cell& cell, const Damage& own, std::size_t) {
              // Differs from the right belief only when the bytes kept end exactly at leafEnd,
              // which is what the cut just past a plain cell brings about.
              return cell.leafEnd < own.cutPageKept && overflowHolds(cell, own);
          }));

    std::string caught;
    for (const auto& [belief, believe] : wrongBeliefs) {
        int times = 0;
        for (const auto& [damage, damaged] : damages) {
            // The trial's own belief must pass the check first. Otherwise a check that refuses
            // everything would seem to catch every wrong belief.
            const std::vector<bool> believed = WholeCells(layout, ownDamage(damaged));
            try {
                CheckWholeCells(sound, damaged, layout, believed);
            } catch (const WrongBelief& error) {
                throw std::runtime_error(
                    fmt::format("Of {}, the trial's own belief is wrong: {}", damage, error.what()));
            }
            const std::vector<bool> wrong = believe(damaged);
            try {
                CheckWholeCells(sound, damaged, layout, wrong);
            } catch (const WrongBelief&) {
                ++times;
                continue;
            }
            // A wrong belief may pass when it says the same as the right one, since this damage
            // then cannot tell them apart. If they differ and the check still lets it through, the
            // check itself is at fault.
            if (wrong != believed)
                throw std::runtime_error(fmt::format("Of {}, the check lets pass a belief of {}", damage, belief));
        }
        // Without this, a belief that agreed with the right one on all the damages would count as
        // caught though nothing had tested it.
        if (times == 0) throw std::runtime_error(fmt::format("No damage showed the belief of {} wrong", belief));
        caught += fmt::format("{}{} ({} of {} damages)", caught.empty() ? "" : ", ", belief, times, damages.size());
    }
    return caught + untried;
}

}  // namespace Soak::Pages
