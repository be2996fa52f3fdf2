#include "host/storage/page_reader.h"

#include <gmock/gmock.h>

#include <functional>

#include "engine/core/files.h"
#include "host/page_reader_support.h"
#include "support/temp_folder.h"

namespace Host::PageTests {
namespace {

namespace Files = Engine::Files;
using testing::IsEmpty;
using namespace std::string_literals;

/// A store that SQLite keeps in write-ahead mode and never folds its log into by itself, as the game leaves it when it
/// is killed: rows that the file holds, and commits since that only its log holds. Nothing is deleted and no value
/// shrinks, so no page is left over with rows that are gone.
class PageReaderLogTest : public testing::Test {
protected:
    struct Pair {
        std::string file;
        std::string log;
    };

    void SetUp() override {
        const Database database(file);
        database.Run("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0");
        database.Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value, serial INTEGER, checksum INTEGER)");
        // Rows `first` to `last` written as of commit `serial`, each value as long as before and a few of them longer
        // than a page.
        const auto write = [&](int first, int last, std::int64_t serial) {
            std::vector<std::vector<StoredCell>> rows;
            for (int row = first; row <= last; ++row) {
                const std::size_t length = row % 9 == 0 ? 6000 + row : 300 + row;
                rows.push_back({fmt::format("module.{}", row), std::string(length, static_cast<char>('a' + serial)),
                                serial, 0xFFFF - serial});
            }
            database.Run("BEGIN");
            database.Insert(
                "INSERT INTO prefs VALUES(?, ?, ?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value, "
                "serial = excluded.serial, checksum = excluded.checksum",
                rows);
            database.Run("COMMIT");
        };
        write(0, 39, 1);
        database.Run("PRAGMA wal_checkpoint(TRUNCATE)");
        write(0, 9, 2);
        write(40, 79, 3);
        write(35, 45, 4);
        killed = Taken();
        // The next commit begins the log again from its start, over the frames of the old one.
        database.Run("PRAGMA wal_checkpoint(RESTART)");
        write(0, 4, 5);
        begunAgain = Taken();
    }

    Pair Taken() const { return {Files::Read(file), Files::Read(log)}; }

    /// The rows of every table that SQLite reads of `pair`, on no page in particular.
    static std::vector<LeafRecord> RowsSqliteReads(const Pair& pair) {
        const Testing::TempFolder copy;
        const std::filesystem::path file = copy.Path() / "prefs.db";
        Files::Write(file, pair.file);
        Files::Write(std::filesystem::path(file) += "-wal", pair.log);
        const Database database(file);
        std::vector<LeafRecord> rows;
        for (const char* table : {"sqlite_schema", "prefs"}) {
            for (std::vector<StoredCell>& row : database.Select(fmt::format("SELECT rowid, * FROM {}", table))) {
                const std::int64_t rowid = Integer(row[0]);
                row.erase(row.begin());
                rows.push_back({0, rowid, std::move(row)});
            }
        }
        return rows;
    }

    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.db";
    std::filesystem::path log = folder.Path() / "prefs.db-wal";
    Pair killed;
    Pair begunAgain;
};

TEST_F(PageReaderLogTest, ReadsTheLatestCommittedVersionOfEachPageAsSqliteDoes) {
    ASSERT_EQ(begunAgain.log.size(), killed.log.size());
    const std::size_t frame = 24 + 4096;
    const auto changed = [](std::string bytes, std::size_t at, std::string_view with) {
        return bytes.replace(at, with.size(), with);
    };
    struct Case {
        const char* log;
        Pair pair;
        bool headerHolds = true;
    };
    const Case cases[] = {
        {"killed before a checkpoint", killed},
        {"the last frame cut short", {killed.file, killed.log.substr(0, killed.log.size() - 1000)}},
        {"the last frame torn", {killed.file, changed(killed.log, killed.log.size() - 2048, std::string(2048, '\0'))}},
        {"begun again over older frames", begunAgain},
        {"a header alone", {killed.file, killed.log.substr(0, 32)}},
        {"the first frame cut short", {killed.file, killed.log.substr(0, 32 + frame - 1)}},
        {"a header that doesn't hold", {killed.file, changed(killed.log, 12, "\xFF"s)}, false},
        {"empty", {killed.file, ""}, false},
    };
    const auto unvouched = [](std::string bytes) {
        // A size that the file is a whole number of, and a count of pages that nothing vouches for.
        bytes.replace(16, 2, BigEndian(1024, 2));
        bytes[24] = static_cast<char>(bytes[24] ^ 1);
        return bytes;
    };
    const std::pair<const char*, std::function<std::string(std::string)>> damages[] = {
        {"a sound file", [](std::string bytes) { return bytes; }},
        {"its first page zeroed", [](std::string bytes) { return bytes.replace(0, 4096, 4096, '\0'); }},
        {"a page size in its header that misleads", unvouched},
    };
    for (const auto& [kind, pair, headerHolds] : cases) {
        const std::vector<LeafRecord> sqliteReads = RowsSqliteReads(pair);
        for (const auto& [damage, damaged] : damages) {
            // Without a log to give the page size, a header that misleads misleads.
            if (damage == damages[2].first && !headerHolds) continue;
            Files::Write(file, damaged(pair.file));
            Files::Write(log, pair.log);
            // What the first page held may be lost once it's damaged, and anything read from it is no row.
            const bool soundFile = damage == damages[0].first;
            std::vector<LeafRecord> read;
            for (LeafRecord& record : ReadLeafRecords(file, kAnyLength)) {
                if (soundFile || record.page != 1) read.push_back({0, record.rowid, std::move(record.columns)});
            }
            std::vector<LeafRecord> wanted;
            std::copy_if(sqliteReads.begin(), sqliteReads.end(), std::back_inserter(wanted),
                         [&](const LeafRecord& row) { return soundFile || row.columns.size() != 5; });
            EXPECT_THAT(Lacking(wanted, read), IsEmpty()) << kind << ", " << damage;
            EXPECT_THAT(Lacking(read, sqliteReads), IsEmpty()) << kind << ", " << damage;
        }
    }
}

}  // namespace
}  // namespace Host::PageTests
