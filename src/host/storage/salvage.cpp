#include "host/storage/salvage.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <fstream>
#include <limits>
#include <map>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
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

/// A row whose value is too long to be ours, to be kept beside the store once every row is read.
struct LongValue {
    const char* table;
    std::int64_t rowid;
    std::string key;
};

/// Reads a table's rows by rowid. A text is measured before it is read, so that one too long to be ours is never
/// loaded, only noted.
class RowReader {
public:
    RowReader(sqlite3* database, const char* table, std::vector<LongValue>& longValues)
        : table(table),
          range(database, ScanSql(database, table, "BETWEEN ? AND ?")),
          single(database, ScanSql(database, table, "= ?")),
          texts(database, table, "value"),
          longValues(longValues) {}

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
                if (length > kLongestValue) {
                    longValues.push_back({table, scan.Integer(0), std::move(row.key)});
                    continue;
                }
                std::string text(length, '\0');
                texts.Read(0, text);
                row.value = std::move(text);
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    const char* table;
    Statement range;
    Statement single;
    TextHandle texts;
    std::vector<LongValue>& longValues;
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

std::vector<StoredRow> ReadTable(sqlite3* database, const char* table, std::vector<LongValue>& longValues) {
    std::vector<StoredRow> rows;
    try {
        const std::vector<std::int64_t> known = KnownRowids(database, table);
        RowReader reader(database, table, longValues);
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

/// Room for a key beside the longest value.
constexpr std::size_t kLongestRecord = 2 * kLongestValue;

/// A record of either table, with or without its serial and checksum. The page reader also finds the records of the
/// schema, which have five columns.
std::optional<StoredRow> RowOf(LeafRecord& record) {
    auto& columns = record.columns;
    if (columns.size() != 2 && columns.size() != 4) return std::nullopt;
    auto* key = std::get_if<std::string>(&columns[0]);
    if (!key) return std::nullopt;
    StoredRow row{.key = std::move(*key), .value = std::move(columns[1])};
    if (columns.size() == 4) {
        row.serial = std::move(columns[2]);
        row.checksum = std::move(columns[3]);
    }
    return row;
}

bool IsLong(const StoredRow& row) {
    const auto* text = std::get_if<std::string>(&row.value);
    return text && text->size() > kLongestValue;
}

/// Each long value once, whichever way it was found: the rows of one key come from one commit.
void KeepLongValues(sqlite3* database, const std::filesystem::path& file, const std::vector<LongValue>& read,
                    const std::vector<StoredRow>& found) {
    std::set<std::string> kept;
    for (const auto& [table, rowid, key] : read) {
        if (kept.contains(key)) continue;
        try {
            TextHandle text(database, table, "value");
            const std::size_t length = text.Seek(rowid);
            KeepLongValue(file, key, length,
                          [&text](std::size_t offset, std::span<char> into) { text.Read(offset, into); });
            kept.insert(key);
        } catch (const DamagedFile& error) {
            // The page reader may still find it whole.
            Engine::Log::Warning("[Prefs] The value of {}, far longer than any of ours, can't be read: {}", key,
                                 error.what());
        }
    }
    for (const StoredRow& row : found) {
        if (!IsLong(row) || !kept.insert(row.key).second) continue;
        const std::string& text = std::get<std::string>(row.value);
        KeepLongValue(file, row.key, text.size(), [&text](std::size_t offset, std::span<char> into) {
            std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(offset), into.size(), into.begin());
        });
    }
}

std::int64_t SerialOf(const StoredRow& row) {
    return std::get<std::int64_t>(row.serial);
}

/// For each key: of the rows whose checksum holds, the one of the latest commit; else a row without a checksum that
/// SQLite read; else the rows without one that the page reader found, if they all agree; else a damaged row that
/// SQLite read, as it is, unless it is a row whose key was damaged. A damaged record of the page reader may be no row
/// at all, but a damaged page read as a leaf.
SalvagedRows BestRows(const std::array<std::vector<StoredRow>, 2>& tables, const std::vector<StoredRow>& found) {
    struct Best {
        const StoredRow* sealed = nullptr;
        const StoredRow* read = nullptr;
        std::vector<const StoredRow*> found;
        const StoredRow* damaged = nullptr;
        std::size_t damagedTable = 0;
    };
    std::map<std::string, Best> best;
    const auto consider = [&best](const StoredRow& row, std::optional<std::size_t> table) {
        Best& entry = best[row.key];
        const Seal seal = SealOf(row);
        if (seal == Seal::Holds && (!entry.sealed || SerialOf(row) > SerialOf(*entry.sealed))) entry.sealed = &row;
        if (seal == Seal::Missing && table && !entry.read) entry.read = &row;
        if (seal == Seal::Missing && !table) entry.found.push_back(&row);
        if (seal == Seal::Broken && table && !entry.damaged) {
            entry.damaged = &row;
            entry.damagedTable = *table;
        }
    };
    // The main table first, whose row is taken when neither has a checksum.
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (const StoredRow& row : tables[table]) consider(row, table);
    }
    for (const StoredRow& row : found) {
        if (!IsLong(row)) consider(row, std::nullopt);
    }

    std::array<std::set<std::string>, 2> keys;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        for (const StoredRow& row : tables[table]) keys[table].insert(row.key);
    }
    const auto inTable = [&keys](std::size_t table) {
        return [&keys, table](const std::string& key) { return keys[table].contains(key); };
    };
    const std::array<DamagedKeys, 2> damagedKeys{DamagedKeys(inTable(0), tables[1], found),
                                                 DamagedKeys(inTable(1), tables[0], found)};

    SalvagedRows rows;
    for (const auto& [key, entry] : best) {
        const Best& candidates = entry;
        const bool agree = !candidates.found.empty() && std::ranges::all_of(candidates.found, [&](const auto* row) {
            return row->value == candidates.found.front()->value;
        });
        const StoredRow* chosen = candidates.sealed ? candidates.sealed
                                  : candidates.read ? candidates.read
                                  : agree           ? candidates.found.front()
                                                    : nullptr;
        if (chosen) {
            rows.sound.emplace(key, ToValue(chosen->value));
        } else if (candidates.damaged && damagedKeys[candidates.damagedTable].IsLostRow(*candidates.damaged)) {
            // Its copy comes across under the key that it should have.
            Engine::Log::Warning("[Prefs] The key of a row was damaged into {}, and the row is dropped", key);
        } else if (candidates.damaged) {
            Engine::Log::Error("[Prefs] {} is damaged in every copy that could be read: it is read as it is", key);
            rows.damaged.push_back(*candidates.damaged);
        }
    }
    return rows;
}

/// Letters, digits and a few marks of the key, no more than fit in a file's name: whatever the key holds, the file
/// stays in its folder.
std::string SafeName(const std::string& key) {
    std::string name = key.substr(0, 64);
    for (char& mark : name) {
        const bool safe = (mark >= 'a' && mark <= 'z') || (mark >= 'A' && mark <= 'Z') ||
                          (mark >= '0' && mark <= '9') || mark == '.' || mark == '-' || mark == '_';
        if (!safe) mark = '_';
    }
    return name;
}

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), fmt::format("Can't {} {}", what, path.string()));
}

/// Puts what was written to a file, or a folder's names, on the disk.
void Sync(const std::filesystem::path& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) Fail("open", path);
    // Some file systems can't sync a folder, and need not.
    const bool synced = fsync(descriptor) == 0 || (errno == EINVAL && std::filesystem::is_directory(path));
    close(descriptor);
    if (!synced) Fail("sync", path);
}

/// Whether the two names are one file, or two files of the same bytes.
bool SameFile(const std::filesystem::path& one, const std::filesystem::path& other) {
    std::error_code error;
    if (std::filesystem::equivalent(one, other, error)) return true;
    const auto size = std::filesystem::file_size(one, error);
    if (error || size != std::filesystem::file_size(other, error) || error) return false;
    std::ifstream first(one, std::ios::binary);
    std::ifstream second(other, std::ios::binary);
    return std::equal(std::istreambuf_iterator<char>(first), {}, std::istreambuf_iterator<char>(second), {});
}

}  // namespace

bool DamagedKeys::Order::operator()(const Twin& left, const Twin& right) const {
    const StoredCell& one = *left.second;
    const StoredCell& other = *right.second;
    if (left.first != right.first || one.index() != other.index()) {
        return std::pair(left.first, one.index()) < std::pair(right.first, other.index());
    }
    if (const auto* number = std::get_if<double>(&one)) {
        return std::bit_cast<std::uint64_t>(*number) < std::bit_cast<std::uint64_t>(std::get<double>(other));
    }
    return one < other;
}

std::vector<StoredRow> ReadableRows(sqlite3* database, const char* table) {
    std::vector<LongValue> longValues;
    return ReadTable(database, table, longValues);
}

SalvagedRows SalvageRows(sqlite3* database, const std::filesystem::path& file) {
    std::vector<LongValue> longValues;
    std::array<std::vector<StoredRow>, 2> tables;
    for (std::size_t table = 0; table < tables.size(); ++table) {
        tables[table] = ReadTable(database, kTables[table], longValues);
    }
    std::vector<StoredRow> found;
    for (LeafRecord& record : ReadLeafRecords(file, kLongestRecord)) {
        if (std::optional<StoredRow> row = RowOf(record)) found.push_back(std::move(*row));
    }
    KeepLongValues(database, file, longValues, found);
    return BestRows(tables, found);
}

void KeepLongValue(const std::filesystem::path& file, const std::string& key, std::size_t length,
                   const std::function<void(std::size_t offset, std::span<char> into)>& read) {
    const std::filesystem::path aside = Engine::Strings::DamagedCopyName(
        file.string() + "." + SafeName(key), [](const std::string& taken) { return std::filesystem::exists(taken); });
    try {
        std::ofstream stream(aside, std::ios::binary);
        std::vector<char> piece(std::size_t{64} << 10);
        for (std::size_t offset = 0; offset < length && stream; offset += piece.size()) {
            const std::span<char> part(piece.data(), std::min(piece.size(), length - offset));
            read(offset, part);
            stream.write(part.data(), std::ssize(part));
        }
        stream.close();
        if (!stream) throw std::runtime_error("Can't write " + aside.string());
    } catch (const std::exception&) {
        std::error_code ignored;
        std::filesystem::remove(aside, ignored);
        throw;
    }
    Engine::Log::Warning("[Prefs] {} held {} bytes, far more than any value of ours: it is kept in {}, and not loaded",
                         key, length, aside.string());
}

Salvage::Salvage(std::filesystem::path file, Steps afterStep)
    : file(std::move(file)),
      log(this->file.string() + "-wal"),
      writing(this->file.string() + ".salvaging"),
      complete(this->file.string() + ".salvaged"),
      copying(this->file.string() + ".copying"),
      afterStep(std::move(afterStep)) {}

void Salvage::Step(SalvageStep step) const {
    if (afterStep) afterStep(step);
}

void Salvage::FinishStopped() const {
    const bool begun = std::filesystem::remove(writing);
    std::filesystem::remove(copying);
    if (std::filesystem::exists(complete)) {
        const std::optional<std::filesystem::path> kept = Finish();
        Engine::Log::Warning(
            "[Prefs] A salvage was stopped before the new file took the place of the damaged one, "
            "and now has; the damaged file is kept as {}",
            kept ? kept->string() : "nothing, since it was gone");
    } else if (begun) {
        Engine::Log::Warning("[Prefs] A salvage was stopped before its new file was whole; that file is thrown away");
    }
}

std::optional<std::filesystem::path> Salvage::Replace(
    const std::function<void(const std::filesystem::path&)>& write) const {
    Step(SalvageStep::Read);
    write(writing);
    Sync(writing);
    Step(SalvageStep::Written);
    std::filesystem::rename(writing, complete);
    Sync(file.parent_path());
    Step(SalvageStep::Complete);
    return Finish();
}

std::optional<std::filesystem::path> Salvage::Finish() const {
    std::optional<std::filesystem::path> kept = KeepDamagedFile();
    for (const char* ending : {"-wal", "-shm"}) std::filesystem::remove(file.string() + ending);
    Sync(file.parent_path());
    Step(SalvageStep::LogRemoved);
    std::filesystem::rename(complete, file);
    Sync(file.parent_path());
    Step(SalvageStep::Replaced);
    return kept;
}

std::optional<std::filesystem::path> Salvage::KeepDamagedFile() const {
    const bool hasFile = std::filesystem::exists(file);
    const bool hasLog = std::filesystem::exists(log);
    if (!hasFile && !hasLog) return std::nullopt;
    std::optional<std::filesystem::path> kept = hasFile ? KeptAlready() : std::nullopt;
    if (!kept) {
        kept = Engine::Strings::DamagedCopyName(file.string(), [](const std::string& name) {
            return std::filesystem::exists(name) || std::filesystem::exists(name + "-wal");
        });
        if (hasFile) Keep(file, *kept);
    }
    Step(SalvageStep::FileKept);
    const std::filesystem::path keptLog = kept->string() + "-wal";
    if (hasLog && !std::filesystem::exists(keptLog)) Keep(log, keptLog);
    Sync(file.parent_path());
    Step(SalvageStep::LogKept);
    return kept;
}

std::optional<std::filesystem::path> Salvage::KeptAlready() const {
    const std::string prefix = file.filename().string() + ".damaged";
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = entry.path().filename().string();
        const std::string_view number = std::string_view(name).substr(std::min(name.size(), prefix.size() + 1));
        const bool keptName =
            name == prefix || (name.starts_with(prefix + ".") && !number.empty() &&
                               std::ranges::all_of(number, [](char digit) { return digit >= '0' && digit <= '9'; }));
        if (!keptName || !SameFile(entry.path(), file)) continue;
        // A kill may have come before its log was kept, or after the log beside prefs.db was removed.
        const std::filesystem::path keptLog = entry.path().string() + "-wal";
        if (!std::filesystem::exists(log) || !std::filesystem::exists(keptLog) || SameFile(keptLog, log)) {
            return entry.path();
        }
    }
    return std::nullopt;
}

void Salvage::Keep(const std::filesystem::path& from, const std::filesystem::path& to) const {
    std::error_code cannotLink;
    std::filesystem::create_hard_link(from, to, cannotLink);
    if (!cannotLink) return;
    // A copy is whole before it takes the kept name.
    std::filesystem::copy_file(from, copying, std::filesystem::copy_options::overwrite_existing);
    Sync(copying);
    std::filesystem::rename(copying, to);
}

}  // namespace Host
