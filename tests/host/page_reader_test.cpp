#include "host/storage/page_reader.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <map>
#include <random>
#include <set>

#include "engine/core/files.h"
#include "support/temp_folder.h"

namespace Host {
namespace {

namespace Files = Engine::Files;
using testing::IsEmpty;
using Pages = std::set<std::uint32_t>;
using namespace std::string_literals;

constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

/// The records of `wanted` that `read` lacks, by page and row; a record wanted twice must be read twice.
std::vector<std::string> Lacking(std::vector<LeafRecord> wanted, std::vector<LeafRecord> read) {
    const auto inOrder = [](const LeafRecord& a, const LeafRecord& b) {
        return std::tie(a.page, a.rowid, a.columns) < std::tie(b.page, b.rowid, b.columns);
    };
    std::sort(wanted.begin(), wanted.end(), inOrder);
    std::sort(read.begin(), read.end(), inOrder);
    std::vector<LeafRecord> lacking;
    std::set_difference(wanted.begin(), wanted.end(), read.begin(), read.end(), std::back_inserter(lacking), inOrder);
    std::vector<std::string> names;
    for (const LeafRecord& record : lacking) names.push_back(fmt::format("page {} row {}", record.page, record.rowid));
    return names;
}

/// `value` in the file's order of bytes.
std::string BigEndian(std::uint32_t value, int bytes) {
    std::string written;
    for (int byte = bytes - 1; byte >= 0; --byte) written += static_cast<char>(value >> 8 * byte);
    return written;
}

/// A row as SQLite reads it back, with every page its cell lies on.
struct StoredRow {
    LeafRecord record;
    Pages pages;
};

/// Where a table's rows are: its root, and its leaves and overflow pages in the order of its rows.
struct Tree {
    std::uint32_t root = 0;
    std::vector<std::uint32_t> leaves;
    std::vector<std::uint32_t> overflow;
};

class Database {
public:
    explicit Database(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database); }
    ~Database() { sqlite3_close(database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const std::string& sql) const {
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    /// Leaves these bytes at the end of every page unused; for a file that has no table yet.
    void Reserve(int bytes) const {
        EXPECT_EQ(sqlite3_file_control(database, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes), SQLITE_OK);
    }

    /// Runs `sql` once for each row of `rows`, its cells bound in order.
    void Insert(const char* sql, const std::vector<std::vector<StoredCell>>& rows) const {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK);
        for (const std::vector<StoredCell>& row : rows) {
            sqlite3_reset(statement);
            for (int index = 1; const StoredCell& cell : row) Bind(statement, index++, cell);
            EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        }
        sqlite3_finalize(statement);
    }

    /// Every row of the query, each cell as SQLite gives it.
    std::vector<std::vector<StoredCell>> Select(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<std::vector<StoredCell>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<StoredCell>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row.push_back(Cell(statement, column));
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    static void Bind(sqlite3_stmt* statement, int index, const StoredCell& cell) {
        if (const auto* number = std::get_if<std::int64_t>(&cell)) sqlite3_bind_int64(statement, index, *number);
        if (const auto* real = std::get_if<double>(&cell)) sqlite3_bind_double(statement, index, *real);
        if (const auto* text = std::get_if<std::string>(&cell)) {
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        }
    }

    static StoredCell Cell(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            }
            default: return std::monostate{};
        }
    }

    sqlite3* database = nullptr;
};

std::int64_t Integer(const StoredCell& cell) {
    return std::get<std::int64_t>(cell);
}

/// A store written by SQLite in both tables, values of every kind and long ones among them, beside a table of the
/// old shape; and, from SQLite's own account of its pages, which pages each row lies on.
class PageReaderTest : public testing::Test {
protected:
    void Build(std::uint32_t pageSize, int reservedBytes = 0) {
        std::filesystem::remove(file);
        {
            const Database database(file);
            database.Run(fmt::format("PRAGMA page_size = {}", pageSize));
            database.Reserve(reservedBytes);
            WriteRows(database, pageSize);
        }
        sound = Files::Read(file);
        FindRows();
    }

    void Write(const std::string& bytes) const { Files::Write(file, bytes); }

    /// The rows whose cells lie wholly outside `damaged`.
    std::vector<LeafRecord> RowsClearOf(const Pages& damaged) const {
        std::vector<LeafRecord> clear;
        for (const StoredRow& row : rows) {
            if (std::none_of(row.pages.begin(), row.pages.end(), [&](auto page) { return damaged.contains(page); }))
                clear.push_back(row.record);
        }
        return clear;
    }

    /// What was read and is no row of the file, or a row read twice. A leaf in `damaged` may read as anything.
    std::vector<std::string> Invented(const std::vector<LeafRecord>& read, const Pages& damaged = {}) const {
        const std::vector<LeafRecord> all = AllRows();
        const auto isRow = [&](const LeafRecord& record) {
            return std::any_of(all.begin(), all.end(), [&](const LeafRecord& row) {
                return std::tie(row.page, row.rowid, row.columns) ==
                       std::tie(record.page, record.rowid, record.columns);
            });
        };
        std::vector<LeafRecord> accountable;
        std::copy_if(read.begin(), read.end(), std::back_inserter(accountable),
                     [&](const LeafRecord& record) { return !damaged.contains(record.page) || isRow(record); });
        return Lacking(accountable, all);
    }

    /// The sound file with `bytes` written over it at `offset` of page `page`.
    std::string Overwritten(std::uint32_t page, std::size_t offset, std::string_view bytes) const {
        std::string changed = sound;
        changed.replace((page - 1) * kPageSize + offset, bytes.size(), bytes);
        return changed;
    }

    static constexpr std::uint32_t kPageSize = 4096;

    std::vector<LeafRecord> AllRows() const { return RowsClearOf({}); }

    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.db";
    std::string sound;
    std::vector<StoredRow> rows;
    std::map<std::string, Tree> trees;

private:
    void WriteRows(const Database& database, std::uint32_t pageSize) const;
    void FindRows();
};

void PageReaderTest::WriteRows(const Database& database, std::uint32_t pageSize) const {
    database.Run(
        "CREATE TABLE prefs(key TEXT PRIMARY KEY, value, serial INTEGER, checksum INTEGER);"
        "CREATE TABLE prefs_copy(key TEXT PRIMARY KEY, value, serial INTEGER, checksum INTEGER);"
        "CREATE TABLE legacy(key TEXT PRIMARY KEY, value)");
    // Integers of every stored width, both signs.
    constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
    const std::int64_t integers[] = {0,          1,         -1,           127,       -129,   40'000,
                                     -8'000'000, 1LL << 31, -(1LL << 40), 1LL << 50, kLowest};
    std::vector<std::vector<StoredCell>> stamped;
    for (int row = 0; row < 70; ++row) {
        const std::int64_t serial = row + 1;
        std::vector<StoredCell> values{
            integers[row / 7 % std::size(integers)],
            -1.0e10 * (row + 0.25),
            std::monostate{},
            // Several pages long, one byte longer each time so the overflow ends at every kind of place.
            std::string(pageSize * 5 / 2 + row, static_cast<char>('a' + row % 26)),
            fmt::format(R"({{"medals":{},"photos":[101,{}]}})", row * 3, row),
            ""s,
            "caf\xC3\xA9\0tail"s,
        };
        stamped.push_back({fmt::format("module.{}", row), values[row % values.size()], serial, 0xFFFF'FFFF - serial});
    }
    database.Run("BEGIN");
    database.Insert("INSERT INTO prefs VALUES(?, ?, ?, ?)", stamped);
    // The copy's rows go in the other way round, so its pages hold them in another order.
    std::reverse(stamped.begin(), stamped.end());
    database.Insert("INSERT INTO prefs_copy VALUES(?, ?, ?, ?)", stamped);
    // Row numbers far from the usual, which take the longest forms.
    std::vector<std::vector<StoredCell>> legacy{{std::int64_t{-5}, "legacy.first"s, 1.5},
                                                {std::int64_t{1} << 62, "legacy.last"s, 2.5}};
    for (int row = 0; row < 12; ++row) legacy.push_back({row + 1, fmt::format("legacy.{}", row), row * 11});
    database.Insert("INSERT INTO legacy(rowid, key, value) VALUES(?, ?, ?)", legacy);
    database.Run("COMMIT");
}

void PageReaderTest::FindRows() {
    rows.clear();
    trees.clear();
    const Database database(file);
    std::vector<std::string> tables{"sqlite_schema"};
    for (const auto& row : database.Select("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        tables.push_back(std::get<std::string>(row[0]));
    }
    for (const std::string& table : tables) {
        Tree& tree = trees[table];
        const std::size_t first = rows.size();
        for (std::vector<StoredCell>& row :
             database.Select(fmt::format("SELECT rowid, * FROM {} ORDER BY rowid", table))) {
            const std::int64_t rowid = Integer(row[0]);
            row.erase(row.begin());
            rows.push_back({{0, rowid, std::move(row)}, {}});
        }
        // The leaves in the order of the rows, each holding as many of the next ones as it has cells.
        std::map<std::string, std::size_t> leafStarts;
        std::size_t next = first;
        for (const auto& leaf : database.Select(fmt::format(
                 "SELECT path, pageno, ncell, pagetype FROM dbstat WHERE name = '{}' ORDER BY path", table))) {
            const auto page = static_cast<std::uint32_t>(Integer(leaf[1]));
            const std::string& path = std::get<std::string>(leaf[0]);
            const std::string& type = std::get<std::string>(leaf[3]);
            if (path == "/") tree.root = page;
            if (type == "overflow") {
                // The path of an overflow page is that of its leaf, the cell's number in hex, "+" and its own.
                const std::string cellPath = path.substr(0, path.find('+'));
                const std::size_t slash = cellPath.rfind('/') + 1;
                const std::size_t cell = std::stoul(cellPath.substr(slash), nullptr, 16);
                rows.at(leafStarts.at(cellPath.substr(0, slash)) + cell).pages.insert(page);
                tree.overflow.push_back(page);
            } else if (type == "leaf") {
                leafStarts[path] = next;
                for (std::int64_t cell = 0; cell < Integer(leaf[2]); ++cell, ++next) {
                    rows.at(next).record.page = page;
                    rows.at(next).pages.insert(page);
                }
                tree.leaves.push_back(page);
            }
        }
        ASSERT_EQ(next, rows.size()) << table;
    }
}

TEST_F(PageReaderTest, ReadsEveryRowOfEveryTableWithItsColumns) {
    struct Case {
        std::uint32_t pageSize;
        int reservedBytes;
    };
    for (auto [pageSize, reservedBytes] : {Case{512, 0}, {4096, 0}, {65536, 0}, {4096, 32}}) {
        Build(pageSize, reservedBytes);
        ASSERT_EQ(sound[20], reservedBytes);
        ASSERT_GT(trees.at("prefs").leaves.size(), 2U);
        ASSERT_FALSE(trees.at("prefs_copy").overflow.empty());
        const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
        EXPECT_THAT(Lacking(AllRows(), read), IsEmpty()) << pageSize << " " << reservedBytes;
        EXPECT_THAT(Invented(read), IsEmpty()) << pageSize << " " << reservedBytes;
    }
}

TEST_F(PageReaderTest, SkipsARecordLongerThanItMayHold) {
    Build(kPageSize);
    std::vector<LeafRecord> shortRows;
    for (const LeafRecord& row : AllRows()) {
        const auto isLong = [](const StoredCell& cell) {
            return std::holds_alternative<std::string>(cell) && std::get<std::string>(cell).size() > 2 * kPageSize;
        };
        if (std::none_of(row.columns.begin(), row.columns.end(), isLong)) shortRows.push_back(row);
    }
    ASSERT_LT(shortRows.size(), AllRows().size());
    const std::vector<LeafRecord> read = ReadLeafRecords(file, 2 * kPageSize);
    EXPECT_THAT(Lacking(shortRows, read), IsEmpty());
    EXPECT_THAT(Lacking(read, shortRows), IsEmpty());
}

TEST_F(PageReaderTest, DamageOnTheFirstPageCostsNoRowOfATable) {
    Build(kPageSize);
    std::vector<std::pair<std::string, std::string>> damages{
        {"page 1 zeroed", Overwritten(1, 0, std::string(kPageSize, '\0'))}};
    for (std::size_t at = 0; at < 100; ++at) {
        for (const int flip : {1 << at % 8, 0xFF}) {
            std::string changed = sound;
            changed[at] = static_cast<char>(changed[at] ^ flip);
            damages.emplace_back(fmt::format("header byte {} ^ {}", at, flip), changed);
        }
    }
    for (const std::uint16_t field : {0, 1000, 512, 1024, 2048, 8192, 16384, 32768, 1}) {
        damages.emplace_back(fmt::format("page size field {}", field), Overwritten(1, 16, BigEndian(field, 2)));
    }
    for (const auto& [damage, bytes] : damages) {
        Write(bytes);
        const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
        EXPECT_THAT(Lacking(RowsClearOf({1}), read), IsEmpty()) << damage;
        EXPECT_THAT(Invented(read, {1}), IsEmpty()) << damage;
    }
}

TEST_F(PageReaderTest, ADamagedLeafOrOverflowPageCostsOnlyTheRowsOnIt) {
    Build(kPageSize);
    const Tree& prefs = trees.at("prefs");
    const std::vector<std::uint32_t>& leaves = prefs.leaves;
    const std::uint32_t overflow = prefs.overflow.front();
    ASSERT_GE(leaves.size(), 5U);

    struct Change {
        std::uint32_t page;
        std::size_t offset;
        std::string bytes;
    };
    const auto zeroed = [](std::uint32_t page) { return Change{page, 0, std::string(kPageSize, '\0')}; };
    std::vector<Change> everyOtherLeaf;
    for (std::size_t leaf = 0; leaf < leaves.size(); leaf += 2) everyOtherLeaf.push_back(zeroed(leaves[leaf]));
    std::mt19937 random(101);
    std::string noise(kPageSize, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    noise[0] = 13;
    // Every pointer of a leaf names the cell that its first one names.
    const std::size_t leafStart = (leaves[1] - 1) * kPageSize;
    std::string samePointers;
    const int cells =
        static_cast<std::uint8_t>(sound[leafStart + 3]) << 8 | static_cast<std::uint8_t>(sound[leafStart + 4]);
    for (int cell = 0; cell < cells; ++cell) samePointers += sound.substr(leafStart + 8, 2);

    const std::pair<const char*, std::vector<Change>> cases[] = {
        {"the first leaf zeroed", {zeroed(leaves.front())}},
        {"the last leaf zeroed", {zeroed(leaves.back())}},
        {"two runs with a sound leaf between", {zeroed(leaves[0]), zeroed(leaves[1]), zeroed(leaves[3])}},
        {"every other leaf zeroed", everyOtherLeaf},
        {"the table's root zeroed", {zeroed(prefs.root)}},
        {"an overflow page zeroed", {zeroed(overflow)}},
        {"a leaf of noise that calls itself a leaf", {{leaves[1], 0, noise}}},
        {"a leaf that counts more cells than it can hold", {{leaves[1], 3, "\xFF\xFF"}}},
        {"the pointers of a leaf naming one cell", {{leaves[1], 8, samePointers}}},
        // A payload of 4096 bytes keeps 489 on its leaf, so this cell's overflow page number would lie past the end.
        {"a cell that would spill from the last bytes of its leaf",
         {{leaves[1], 8, BigEndian(3602, 2)}, {leaves[1], 3602, "\xA0\x00\x01"s}}},
        {"an overflow page naming itself next", {{overflow, 0, BigEndian(overflow, 4)}}},
        {"an overflow page naming one past the file", {{overflow, 0, BigEndian(sound.size() / kPageSize + 1, 4)}}},
    };
    for (const auto& [damage, changes] : cases) {
        std::string bytes = sound;
        Pages damaged;
        for (const auto& [page, offset, with] : changes) {
            bytes.replace((page - 1) * kPageSize + offset, with.size(), with);
            damaged.insert(page);
        }
        Write(bytes);
        const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
        EXPECT_THAT(Lacking(RowsClearOf(damaged), read), IsEmpty()) << damage;
        EXPECT_THAT(Invented(read, damaged), IsEmpty()) << damage;
    }
}

TEST_F(PageReaderTest, AFileCutShortLosesOnlyTheRowsOnThePagesItLost) {
    Build(kPageSize);
    const std::size_t pages = sound.size() / kPageSize;
    for (std::size_t kept = 1; kept < pages; ++kept) {
        Pages lost;
        for (std::size_t page = kept + 1; page <= pages; ++page) lost.insert(static_cast<std::uint32_t>(page));
        for (const std::size_t pastPageEnd : {0, 1000}) {
            // Without a page size to go by, too.
            for (const std::string& header : {sound.substr(0, 100), Overwritten(1, 16, "\0\0"s).substr(0, 100)}) {
                Write(header + sound.substr(100, kept * kPageSize + pastPageEnd - 100));
                const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
                const std::string cut =
                    fmt::format("{} pages and {}, {}", kept, pastPageEnd, header == sound.substr(0, 100));
                EXPECT_THAT(Lacking(RowsClearOf(lost), read), IsEmpty()) << cut;
                EXPECT_THAT(Lacking(read, RowsClearOf(lost)), IsEmpty()) << cut;
            }
        }
    }
}

TEST_F(PageReaderTest, RandomDamageCostsNoRowOnAPageItMissed) {
    Build(kPageSize);
    std::mt19937 random(23);
    for (int round = 0; round < 300; ++round) {
        std::string bytes = sound;
        Pages damaged;
        for (int flips = std::uniform_int_distribution(1, 12)(random); flips > 0; --flips) {
            const std::size_t at = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(random);
            bytes[at] = static_cast<char>(bytes[at] ^ std::uniform_int_distribution(1, 255)(random));
            damaged.insert(static_cast<std::uint32_t>(at / kPageSize + 1));
        }
        Write(bytes);
        EXPECT_THAT(Lacking(RowsClearOf(damaged), ReadLeafRecords(file, kAnyLength)), IsEmpty()) << round;
    }
}

TEST_F(PageReaderTest, ReadsGarbageWithoutFailing) {
    Build(kPageSize);
    EXPECT_THAT(ReadLeafRecords(folder.Path() / "missing.db", kAnyLength), IsEmpty());
    std::mt19937 random(5);
    for (const std::size_t size : {0, 1, 99, 100, 512, 3 * 4096 + 7, 2 * 65536}) {
        std::string noise(size, '\0');
        for (char& byte : noise) byte = static_cast<char>(random());
        std::string leaves = noise;
        // So that every page, whatever its size, claims to be a table leaf.
        for (std::size_t at = 0; at < leaves.size(); at += 512) leaves[at] = 13;
        std::string soundHeader = noise;
        soundHeader.replace(0, std::min<std::size_t>(size, 100), sound, 0, std::min<std::size_t>(size, 100));
        for (const std::string& bytes : {noise, leaves, soundHeader}) {
            Write(bytes);
            EXPECT_NO_THROW(ReadLeafRecords(file, kAnyLength)) << size;
        }
    }
}

}  // namespace
}  // namespace Host
