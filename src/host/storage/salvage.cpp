#include "host/storage/salvage.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "host/storage/page_reader.h"
#include "host/storage/sqlite_statement.h"

namespace Host {
namespace {

constexpr std::int64_t kFirstRowid = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastRowid = std::numeric_limits<std::int64_t>::max();

// The file is known to be damaged, so whatever SQLite says of a part of it means that the part can't be read.

/// Adds the rowids that this scan reads before it meets a damaged page.
void AddRowids(sqlite3* database, const std::string& sql, std::vector<std::int64_t>& rowids) {
    try {
        for (Statement scan(database, sql); scan.NextRow();) rowids.push_back(scan.Integer(0));
    } catch (const std::runtime_error&) {
        // The scans from the other end, and through the other b-tree, go on past the damage.
    }
}

/// The rowids that can be read without reading the rows: from either end of the table's own pages, and from either
/// end of its key index, a b-tree of its own that lists every rowid, and whose pages are seldom the damaged ones.
std::vector<std::int64_t> KnownRowids(sqlite3* database, const char* table) {
    std::vector<std::int64_t> rowids;
    for (const char* order : {"", " DESC"}) {
        AddRowids(database, fmt::format("SELECT rowid FROM {} NOT INDEXED ORDER BY rowid{}", table, order), rowids);
        AddRowids(database,
                  fmt::format("SELECT rowid FROM {0} INDEXED BY sqlite_autoindex_{0}_1 ORDER BY key{1}", table, order),
                  rowids);
    }
    std::ranges::sort(rowids);
    rowids.erase(std::unique(rowids.begin(), rowids.end()), rowids.end());
    return rowids;
}

/// Reads a table's rows by rowid. A text is measured before it is read, so that one too long to be ours is never
/// loaded: the damaged file, which is kept, still holds it.
class RowReader {
public:
    RowReader(sqlite3* database, const char* table)
        : range(database, ScanSql(database, table, "BETWEEN ? AND ?")),
          single(database, ScanSql(database, table, "= ?")),
          texts(database, table, "value") {}

    /// Every row from `first` to `last`; throws when a page on the way can't be read.
    std::vector<StoredRow> Read(std::int64_t first, std::int64_t last) {
        range.Restart(first, last);
        return Rows(range);
    }

    /// The row alone. A range that ends at a row still steps on to the next page to see that no row follows, so the
    /// last row before a damaged page reads only this way.
    std::vector<StoredRow> Read(std::int64_t rowid) {
        single.Restart(rowid);
        return Rows(single);
    }

private:
    /// A file from before the serials and checksums has none to read. Asking `typeof` of a text does not load it.
    static std::string ScanSql(sqlite3* database, const char* table, const char* rowids) {
        std::string stamps = "serial, checksum";
        try {
            Statement(database, fmt::format("SELECT {} FROM {} LIMIT 0", stamps, table));
        } catch (const std::runtime_error&) {
            stamps = "NULL, NULL";
        }
        return fmt::format(
            "SELECT rowid, key, typeof(value), CASE WHEN typeof(value) IN ('integer', 'real') THEN value END, {} "
            "FROM {} NOT INDEXED WHERE rowid {} ORDER BY rowid",
            stamps, table, rowids);
    }

    std::vector<StoredRow> Rows(Statement& scan) {
        std::vector<StoredRow> rows;
        while (scan.NextRow()) {
            StoredRow row{.key = scan.Text(1), .value = scan.Cell(3), .serial = scan.Cell(4), .checksum = scan.Cell(5)};
            if (const std::string type = scan.Text(2); type == "text" || type == "blob") {
                const std::size_t length = texts.Seek(scan.Integer(0));
                if (length > kLongestValue) continue;
                std::string text(length, '\0');
                texts.Read(0, text);
                row.value = std::move(text);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    Statement range;
    Statement single;
    TextHandle texts;
};

/// Cell i of the known rowids runs from the i-th to the one before the next; the first from the lowest rowid there
/// can be, the last to the highest. A run of cells that reads whole is copied, and one that breaks is split, down to
/// the row that begins a cell alone: so every known row whose pages read comes across, however the damaged pages lie
/// among them, and rows that are not known come with their neighbours.
void CopyCells(RowReader& reader, const std::vector<std::int64_t>& known, std::size_t first, std::size_t last,
               std::vector<StoredRow>& rows) {
    const auto copy = [&](auto... rowids) {
        try {
            std::ranges::move(reader.Read(rowids...), std::back_inserter(rows));
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    };
    if (copy(first == 0 ? kFirstRowid : known[first], last + 1 == known.size() ? kLastRowid : known[last + 1] - 1)) {
        return;
    }
    if (first == last) {
        copy(known[first]);
        return;
    }
    const std::size_t middle = first + (last - first) / 2;
    CopyCells(reader, known, first, middle, rows);
    CopyCells(reader, known, middle + 1, last, rows);
}

/// Room for a key beside the longest value.
constexpr std::size_t kLongestRecord = 2 * kLongestValue;

/// A record of either table, with or without its serial and checksum. The page reader also finds the records of the
/// schema, which have five columns.
std::optional<StoredRow> RowOf(LeafRecord& record) {
    auto& columns = record.columns;
    if (columns.size() != 2 && columns.size() != 4) return std::nullopt;
    auto* key = std::get_if<std::string>(&columns[0]);
    const auto* text = std::get_if<std::string>(&columns[1]);
    if (!key || (text && text->size() > kLongestValue)) return std::nullopt;
    StoredRow row{.key = std::move(*key), .value = std::move(columns[1])};
    if (columns.size() == 4) {
        row.serial = std::move(columns[2]);
        row.checksum = std::move(columns[3]);
    }
    return row;
}

std::int64_t SerialOf(const StoredRow& row) {
    return std::get<std::int64_t>(row.serial);
}

/// For each key: of the rows whose checksum holds, the one of the latest commit; else a row without a checksum that
/// SQLite read; else the rows without one that the page reader found, if they all agree.
Engine::PreferenceStore::Changes BestRows(const std::vector<StoredRow>& read, const std::vector<StoredRow>& found) {
    struct Best {
        const StoredRow* sealed = nullptr;
        const StoredRow* read = nullptr;
        std::vector<const StoredRow*> found;
    };
    std::map<std::string, Best> best;
    for (const auto* rows : {&read, &found}) {
        for (const StoredRow& row : *rows) {
            Best& entry = best[row.key];
            const Seal seal = SealOf(row);
            if (seal == Seal::Holds && (!entry.sealed || SerialOf(row) > SerialOf(*entry.sealed))) entry.sealed = &row;
            if (seal == Seal::Missing && rows == &read && !entry.read) entry.read = &row;
            if (seal == Seal::Missing && rows == &found) entry.found.push_back(&row);
        }
    }
    Engine::PreferenceStore::Changes rows;
    for (const auto& [key, entry] : best) {
        const bool agree = !entry.found.empty() && std::ranges::all_of(entry.found, [&](const StoredRow* row) {
            return row->value == entry.found.front()->value;
        });
        const StoredRow* chosen = entry.sealed ? entry.sealed
                                  : entry.read ? entry.read
                                  : agree      ? entry.found.front()
                                               : nullptr;
        if (chosen) rows.emplace(key, ToValue(chosen->value));
    }
    return rows;
}

}  // namespace

std::vector<StoredRow> ReadableRows(sqlite3* database, const char* table) {
    std::vector<StoredRow> rows;
    try {
        const std::vector<std::int64_t> known = KnownRowids(database, table);
        RowReader reader(database, table);
        if (known.empty()) {
            rows = reader.Read(kFirstRowid, kLastRowid);
        } else {
            CopyCells(reader, known, 0, known.size() - 1, rows);
        }
    } catch (const std::runtime_error&) {
        // No table that reads as ours: nothing to copy.
    }
    return rows;
}

Engine::PreferenceStore::Changes SalvageRows(sqlite3* database, const std::filesystem::path& file) {
    std::vector<StoredRow> read;
    // The main table first, whose row is taken when neither has a checksum.
    for (const char* table : kTables) std::ranges::move(ReadableRows(database, table), std::back_inserter(read));
    std::vector<StoredRow> found;
    for (LeafRecord& record : ReadLeafRecords(file, kLongestRecord)) {
        if (std::optional<StoredRow> row = RowOf(record)) found.push_back(std::move(*row));
    }
    return BestRows(read, found);
}

}  // namespace Host
