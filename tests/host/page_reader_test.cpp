#include "host/storage/page_reader.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>
#include <random>
#include <set>

#include "engine/core/files.h"
#include "host/page_reader_support.h"
#include "support/temp_folder.h"

namespace Host::PageTests {
namespace {

namespace Files = Engine::Files;
using testing::IsEmpty;
using Pages = std::set<std::uint32_t>;
using namespace std::string_literals;

/// A row as SQLite reads it back, with every page its cell lies on, and where in the file its bytes end: no later than
/// `end`, and no sooner than `least` (a few bytes may lie unused between two cells).
struct StoredRow {
    LeafRecord record;
    Pages pages;
    std::uint64_t end = 0;
    std::uint64_t least = 0;
};

/// Where a table's rows are: its root, and its leaves and overflow pages in the order of its rows.
struct Tree {
    std::uint32_t root = 0;
    std::vector<std::uint32_t> leaves;
    std::vector<std::uint32_t> overflow;
};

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
        Survey();
    }

    /// Takes the file as SQLite wrote it, and where each of its rows lies.
    void Survey() {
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

namespace {

std::string Letters(std::size_t length, int first) {
    std::string letters(length, '\0');
    for (std::size_t at = 0; at < length; ++at) letters[at] = static_cast<char>('a' + (first + at * 7) % 26);
    return letters;
}

}  // namespace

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
            // Several pages long, one byte longer each time so the overflow ends at every kind of place, and no two
            // neighbouring bytes alike, so that a byte read from the wrong place shows.
            Letters(pageSize * 5 / 2 + row, row),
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
    // A row made longer later: its leaf stays, and its overflow goes on at the end of the file, past the leaf.
    database.Insert("UPDATE prefs SET value = ? WHERE key = 'module.3'", {{Letters(pageSize * 9 / 2, 3)}});
}

void PageReaderTest::FindRows() {
    rows.clear();
    trees.clear();
    const Database database(file);
    const auto pageSize = static_cast<std::size_t>(Integer(database.Select("PRAGMA page_size").at(0).at(0)));
    const std::size_t usable = pageSize - static_cast<std::uint8_t>(sound.at(20));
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
                 "SELECT path, pageno, ncell, pagetype, payload FROM dbstat WHERE name = '{}' ORDER BY path", table))) {
            const auto page = static_cast<std::uint32_t>(Integer(leaf[1]));
            const std::size_t pageStart = (page - 1) * pageSize;
            const std::string& path = std::get<std::string>(leaf[0]);
            const std::string& type = std::get<std::string>(leaf[3]);
            if (path == "/") tree.root = page;
            if (type == "overflow") {
                // The path of an overflow page is that of its leaf, the cell's number in hex, "+" and its own.
                const std::string cellPath = path.substr(0, path.find('+'));
                const std::size_t slash = cellPath.rfind('/') + 1;
                const std::size_t cell = std::stoul(cellPath.substr(slash), nullptr, 16);
                StoredRow& row = rows.at(leafStarts.at(cellPath.substr(0, slash)) + cell);
                row.pages.insert(page);
                // Its next page's number, then its share of the payload.
                row.end = std::max<std::uint64_t>(row.end, pageStart + 4 + Integer(leaf[4]));
                row.least = std::max<std::uint64_t>(row.least, pageStart + 4 + Integer(leaf[4]));
                tree.overflow.push_back(page);
            } else if (type == "leaf") {
                leafStarts[path] = next;
                // A cell ends where the next cell or free block above it begins, or at most a few unused bytes
                // before.
                const std::size_t header = pageStart + (page == 1 ? 100 : 0);
                const auto bigEndian = [&](std::size_t at) {
                    return std::size_t{static_cast<std::uint8_t>(sound.at(at))} << 8 |
                           static_cast<std::uint8_t>(sound.at(at + 1));
                };
                std::vector<std::size_t> cells;
                for (std::int64_t cell = 0; cell < Integer(leaf[2]); ++cell) {
                    cells.push_back(bigEndian(header + 8 + 2 * cell));
                }
                std::vector<std::size_t> starts = cells;
                starts.push_back(usable);
                for (std::size_t block = bigEndian(header + 1); block != 0; block = bigEndian(pageStart + block)) {
                    starts.push_back(block);
                }
                std::sort(starts.begin(), starts.end());
                const std::size_t unused = static_cast<std::uint8_t>(sound.at(header + 7));
                for (const std::size_t cell : cells) {
                    StoredRow& row = rows.at(next++);
                    row.record.page = page;
                    row.pages.insert(page);
                    const std::size_t end = pageStart + *std::upper_bound(starts.begin(), starts.end(), cell);
                    row.end = std::max<std::uint64_t>(row.end, end);
                    row.least = std::max<std::uint64_t>(row.least, end - unused);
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

/// How long a text must be for its record, alone in its row, to be `payload` bytes long: a byte for the length of the
/// record's header, then the text's type, whose length grows with the text's.
std::size_t TextFilling(std::size_t payload) {
    std::size_t text = payload;
    while (1 + Varint(13 + 2 * text).size() + text > payload) --text;
    return text;
}

TEST_F(PageReaderTest, ReadsRecordsOfEitherLengthAtEachEdgeOfTheirOverflow) {
    struct Case {
        std::uint32_t pageSize;
        int reservedBytes;
    };
    for (auto [pageSize, reservedBytes] : {Case{512, 0}, {4096, 0}, {4096, 32}, {65536, 0}}) {
        // A payload of up to usable - 35 bytes lies wholly on its leaf. A longer one keeps there what is left over
        // whole overflow pages, but only while that too is no more than usable - 35.
        const std::size_t usable = pageSize - reservedBytes;
        const std::size_t payloads[] = {usable - 35, usable - 34, 2 * usable - 39, 2 * usable - 38};
        std::filesystem::remove(file);
        {
            const Database database(file);
            database.Run(fmt::format("PRAGMA page_size = {}", pageSize));
            database.Reserve(reservedBytes);
            database.Run("CREATE TABLE edges(text TEXT)");
            std::vector<std::vector<StoredCell>> texts;
            for (char letter = 'a'; const std::size_t payload : payloads) {
                texts.push_back({std::string(TextFilling(payload), letter++)});
            }
            database.Insert("INSERT INTO edges VALUES(?)", texts);
            ASSERT_EQ(
                Integer(database.Select("SELECT sum(payload) FROM dbstat WHERE name = 'edges'").at(0).at(0)),
                static_cast<std::int64_t>(std::accumulate(std::begin(payloads), std::end(payloads), std::size_t{0})));
        }
        Survey();
        EXPECT_THAT(Lacking(AllRows(), ReadLeafRecords(file, kAnyLength)), IsEmpty())
            << pageSize << " " << reservedBytes;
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

TEST_F(PageReaderTest, AFileCutShortGivesEveryRowWhoseBytesAreLeft) {
    Build(kPageSize);
    // Each row just before its last byte, and just after; and every end of a page.
    std::set<std::uint64_t> cuts;
    for (const StoredRow& row : rows) cuts.insert({row.least - 1, row.end - 1, row.end});
    for (std::uint64_t end = kPageSize; end < sound.size(); end += kPageSize) cuts.insert(end);
    for (const std::uint64_t cut : cuts) {
        std::vector<LeafRecord> left;
        std::vector<LeafRecord> mayBeLeft;
        for (const StoredRow& row : rows) {
            if (row.end <= cut) left.push_back(row.record);
            if (row.least <= cut) mayBeLeft.push_back(row.record);
        }
        // Without a page size to go by, too.
        for (const std::string& header : {sound.substr(0, 100), Overwritten(1, 16, "\0\0"s).substr(0, 100)}) {
            Write(header + sound.substr(100, cut - 100));
            const std::vector<LeafRecord> read = ReadLeafRecords(file, kAnyLength);
            const std::string cutAt = fmt::format("cut at {}, {}", cut, header == sound.substr(0, 100));
            EXPECT_THAT(Lacking(left, read), IsEmpty()) << cutAt;
            EXPECT_THAT(Lacking(read, mayBeLeft), IsEmpty()) << cutAt;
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
}  // namespace Host::PageTests
