/*
 * Drives the preference store through commits, kills and damage to its SQLite file, and checks the
 * values it then loads, the messages it logs and the files it leaves in the data folder. The
 * fixtures write a sound file and keep its bytes; a test alters those bytes, or runs SQL on the
 * file behind the store's back, and opens a store on the same folder, which stands for the next
 * start of the game. Many tests open twice, because a mend has to last and must not be reported
 * again. The order of closing matters: a recent commit may sit in the log beside the file until
 * the last connection closes.
 */
#include "host/storage/sqlite_preferences.h"
#include "host/storage/salvage.h"
#include "host/storage/stored_row.h"

#include <ranges>
#include <set>

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/files.h"
#include "engine/core/strings.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Host {
namespace {

namespace Files = Engine::Files;
using Value = Engine::PreferenceStore::Value;
using Values = Engine::PreferenceStore::Values;
using namespace std::string_literals;

// The SQL helpers open a connection of their own and close it before they return. When no store is
// open at that moment, this close folds a waiting log into the file, so a test that needs the log
// must not call them after writing it.
class SqlitePreferencesTest : public testing::Test {
protected:
    // Each call makes a separate store on the same folder. As a temporary, as in Open().Load(), it
    // is closed at the end of the statement, so two such lines act as two starts of the game.
    SqlitePreferences Open() const { return SqlitePreferences(folder.Path()); }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // sqlite3_exec runs all statements of the text in turn, which Query does not do, and stops
        // at the first that fails.
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    /// One statement on the file, with these texts for its question marks: the first column of each row it gives.
    std::vector<std::string> Query(const std::string& sql, std::initializer_list<std::string> texts = {}) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        sqlite3_stmt* statement = nullptr;
        // Prepares the first statement of the text alone; whatever follows a semicolon would be
        // ignored. Callers with several statements split them first.
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        int index = 0;
        for (const std::string& text : texts) {
            // Parameters are numbered from 1, hence the increment before use. SQLITE_STATIC makes
            // SQLite keep the pointer without copying, which holds because the texts live in the
            // caller's list until Query has returned.
            sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        std::vector<std::string> rows;
        int result = SQLITE_ROW;
        while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // The length comes from SQLite and not from a terminator, so text with a zero byte
            // inside stays whole. It is asked for after the text, as the conversion to text can
            // change it. An SQL NULL becomes the word NULL, which looks the same as a stored text
            // of that spelling.
            rows.emplace_back(text ? std::string(text, sqlite3_column_bytes(statement, 0)) : "NULL");
        }
        // The loop ends on an error as well as at the last row; without this check a statement
        // that broke off would pass for one with fewer rows.
        EXPECT_EQ(result, SQLITE_DONE) << sql << ": " << sqlite3_errmsg(database);
        sqlite3_finalize(statement);
        sqlite3_close(database);
        return rows;
    }

    /// Statements on the file by a game that is killed then: what they commit stays in the log beside the file.
    void RunSqlLeavingTheLog(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        // Closing the last connection normally folds the log into the file and deletes it. With
        // this switched off the commit stays in the log, as after a kill, and the file keeps its
        // earlier pages.
        sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    static std::size_t PageSize(const std::string& bytes) {
        // The SQLite header holds the page size in bytes 16 and 17, high byte first: 0x10 0x00
        // gives 4096. The casts stop a byte above 0x7f from being widened as a negative number.
        return (static_cast<unsigned char>(bytes[16]) << 8) | static_cast<unsigned char>(bytes[17]);
    }

    /// The pages of the file that dbstat lists where the condition holds.
    std::set<std::size_t> Pages(const std::string& where, std::initializer_list<std::string> texts = {}) const {
        std::set<std::size_t> pages;
        for (const std::string& page : Query("SELECT pageno FROM dbstat WHERE " + where, texts)) {
            pages.insert(std::stoul(page));
        }
        return pages;
    }

    /// The bytes with the type of each of these pages damaged, so that nothing reads them.
    static std::string WithDamagedPages(std::string bytes, const std::set<std::size_t>& pages) {
        // Pages are numbered from 1, so page 3 of 4096 bytes begins at byte 8192. The first byte
        // of a b-tree page is its type: 13 for a table leaf becomes 12, 10 for an index leaf
        // becomes 11, and neither is a valid type. On page 1 this would hit the file header
        // instead, which comes before the type there.
        for (const std::size_t page : pages) bytes[(page - 1) * PageSize(bytes)] ^= 1;
        return bytes;
    }

    // SQLite gives this name to the indexes it makes itself for a primary key or unique column.
    std::set<std::size_t> IndexPages() const { return Pages("name LIKE 'sqlite_autoindex%'"); }

    /// The file with every page of its key indexes damaged: it fails its check, and every row still reads.
    std::string WithDamagedIndexes() const { return WithDamagedPages(Files::Read(file), IndexPages()); }

    /// Where the text begins on a leaf page of the table in the file's bytes.
    std::size_t OnLeafOf(const std::string& bytes, const std::string& table, const std::string& text) const {
        // The same bytes can also occur outside the table's leaves, for example a key in its index
        // or a row in the other table, so a match counts only on one of these pages. The pages are
        // listed from the file on disk, so the bytes passed in must have the same layout as that
        // file.
        const std::set<std::size_t> leaves = Pages("name = ? AND pagetype = 'leaf'", {table});
        for (auto at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) {
            if (leaves.contains(at / PageSize(bytes) + 1)) return at;
        }
        // The failure does not end the test, so the caller goes on with offset 0.
        ADD_FAILURE() << text << " is on no leaf of " << table;
        return 0;
    }

    /// The names of the files in the data folder that begin so.
    std::vector<std::string> FilesNamed(std::string_view beginning) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            if (entry.path().filename().string().starts_with(beginning)) names.push_back(entry.path().filename());
        }
        // A directory is listed in no particular order; sorting lets callers compare with a fixed
        // list.
        std::ranges::sort(names);
        return names;
    }

    Testing::LogCapture log;
    Testing::TempFolder folder;
    // Declared after the folder because its initializer uses it, and members are built in the
    // order of their declaration.
    std::filesystem::path file = folder.Path() / "prefs.db";
};

TEST_F(SqlitePreferencesTest, GoingToTheBackgroundLeavesEveryCommitInTheFileAlone) {
    const auto commitAndDieInTheBackground = [this] {
        SqlitePreferences store = Open();
        store.Commit({{"medals", 5}});
        // Commit alone may leave its pages in the log. This call has to have moved them into the
        // file by the time it returns, because the kill on the next line lets no destructor do it.
        store.Settle();
        raise(SIGKILL);
    };
    // EXPECT_EXIT runs the call in a child process, so the kill ends that child and the parent
    // then looks at the files it left.
    EXPECT_EXIT(commitAndDieInTheBackground(), testing::KilledBySignal(SIGKILL), "");
    const std::filesystem::path log = file.string() + "-wal";
    EXPECT_TRUE(!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0);
    // With the log gone, the last check can find the value in the main file alone. The shared
    // memory file goes too, since it is an index of that log.
    std::filesystem::remove(log);
    std::filesystem::remove(file.string() + "-shm");
    EXPECT_EQ(Open().Load(), (Values{{"medals", 5}}));
}

TEST_F(SqlitePreferencesTest, KeepsValuesWithTheirTypes) {
    // Each entry is one that a loose column type or careless binding would change: a whole float
    // that could return as an integer, digits that could become a number, a zero byte that could
    // cut the text, SQL inside a key, and a number that needs more than 32 bits.
    const Values values{{"int", -7},
                        {"whole float", 2.0F},
                        {"float", 0.1F},
                        {"digits", "12"},
                        {"empty", ""},
                        {"zero", "a\0b"s},
                        {"'; DROP TABLE prefs", "é"},
                        {"wide", std::int64_t{1} << 32},
                        {"null", std::monostate{}}};
    Open().Commit({{"gone", 1}, {"int", "earlier"}});
    Engine::PreferenceStore::Changes changes(values.begin(), values.end());
    // An empty optional removes the key, while the monostate under "null" is a value that is
    // stored and must load again. The keys "gone" and "int" were committed before, so this commit
    // covers removal and a change of type as well as new rows.
    changes["gone"] = std::nullopt;
    Open().Commit(changes);
    EXPECT_EQ(Open().Load(), values);
}

TEST_F(SqlitePreferencesTest, ACommitThatFailsHalfWayStoresNothingAndCanBeRepeated) {
    for (const char* table : {"prefs", "prefs_copy"}) {
        SCOPED_TRACE(table);
        std::filesystem::remove(file);
        SqlitePreferences store = Open();
        store.Commit({{"medals", 100}});
        // The trigger refuses "unlocked" alone, so "medals" in the same commit can be written
        // before the failure. RAISE(FAIL) stops the statement but neither undoes earlier changes
        // nor ends the transaction, so the store has to roll back itself. The two passes place the
        // failure in the main table and in the copy.
        RunSql(fmt::format("CREATE TRIGGER refuse BEFORE INSERT ON {} WHEN new.key = 'unlocked' "
                           "BEGIN SELECT RAISE(FAIL, 'no'); END",
                           table)
                   .c_str());
        EXPECT_THROW(store.Commit({{"medals", 0}, {"unlocked", 1}}), std::runtime_error);
        EXPECT_EQ(store.Load(), (Values{{"medals", 100}}));
        // Looks at the copy directly, because Load would not show a new value left there beside an
        // old main row.
        EXPECT_EQ(Query("SELECT value FROM prefs_copy"), (std::vector<std::string>{"100"}));

        RunSql("DROP TRIGGER refuse");
        // The same store object is used again, which shows that the failed commit left no
        // transaction open in it.
        store.Commit({{"medals", 0}, {"unlocked", 1}});
        EXPECT_EQ(store.Load(), (Values{{"medals", 0}, {"unlocked", 1}}));
    }
}

TEST_F(SqlitePreferencesTest, ACommitSurvivesAKilledProcess) {
    const auto commitAndDie = [this] {
        SqlitePreferences store = Open();
        store.Commit({{"medals", 5}});
        // Nothing settles the store before the kill, so the commit may be in the log alone, and
        // the next start has to read it from there.
        raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().Load(), (Values{{"medals", 5}}));
}

TEST_F(SqlitePreferencesTest, AFileFromBeforeTheCopiesReadsAsItDidAndGainsThem) {
    // The older form of the table has two columns, without serial or checksum, and no prefs_copy
    // beside it. CAST makes a text with a zero byte inside, and the blob is bytes that have to
    // load as the text "hi".
    RunSql(R"(PRAGMA journal_mode=WAL;
        CREATE TABLE prefs(key TEXT PRIMARY KEY, value);
        INSERT INTO prefs VALUES('int', -7), ('float', 0.1), ('wide', 4294967296), ('null', NULL), ('text', 'é'),
            ('empty', ''), ('zero', CAST(X'610062' AS TEXT)), ('blob', X'6869');)");
    const Values before{{"int", -7},
                        {"float", 0.1F},
                        {"wide", std::int64_t{1} << 32},
                        {"null", std::monostate{}},
                        {"text", "é"},
                        {"empty", ""},
                        {"zero", "a\0b"s},
                        {"blob", "hi"}};
    EXPECT_EQ(Open().Load(), before);

    EXPECT_EQ(Query("SELECT count(*) FROM prefs WHERE serial IS NULL OR checksum IS NULL"),
              (std::vector<std::string>{"0"}));
    EXPECT_EQ(Query("SELECT count(*) FROM prefs_copy"), (std::vector<std::string>{"8"}));
    // EXCEPT gives the rows of prefs that have no identical row in the copy, and unlike = it
    // treats two NULLs as equal, which the row "null" needs. With the count of 8 above, an empty
    // result means both tables hold the same rows.
    EXPECT_EQ(Query("SELECT key FROM (SELECT key, value, serial, checksum FROM prefs "
                    "EXCEPT SELECT key, value, serial, checksum FROM prefs_copy)"),
              std::vector<std::string>{});
    EXPECT_EQ(Open().Load(), before);
    // Gaining the columns and copies is no damage: neither of the two starts may log anything
    // under this tag.
    EXPECT_EQ(log.Count("[Prefs]"), 0);
}

/// The rows of a played save, written one move at a time as the game writes them: its level document has finished
/// pictures and placed stickers.
class DamagedRowTest : public SqlitePreferencesTest {
protected:
    DamagedRowTest() {
        sound = {{"HAS_LOCAL_DATA_KEY", 1},
                 {"PIPELINE_LOCAL_SAVE_VERSION_KEY", 1000026},
                 {"ItemInventorySaveData", R"({"items":[{"id":1,"amount":80},{"id":2,"amount":3}]})"}};
        {
            SqlitePreferences store = Open();
            store.Commit({sound.begin(), sound.end()});
            std::string levels;
            for (int level = 0; level < 5; ++level) {
                std::string stickers;
                // The five levels get 4, 9, 14, 19 and 24 stickers, so the document is committed
                // 70 times as it grows, and its row is rewritten at a new length each time.
                for (int sticker = 0; sticker < 4 + 5 * level; ++sticker) {
                    // Each number brings its comma in front, so ",0,1,2" becomes "0,1,2" by
                    // substr(1).
                    stickers += fmt::format(",{}", sticker);
                    const std::string playing = fmt::format(R"({{"s":1,"css":[{}],"an":0}})", stickers.substr(1));
                    store.Commit({{kDocument, R"({"nls":[)" + levels + playing + "]}"}});
                }
                levels += fmt::format(R"({{"s":{},"css":[{}],"an":0}},)", level < 3 ? 2 : 1, stickers.substr(1));
            }
            // Each finished level ends in a comma, and the last one has to go for the document to
            // be valid JSON.
            sound[kDocument] = R"({"nls":[)" + levels.substr(0, levels.size() - 1) + "]}";
            store.Commit({{kDocument, sound[kDocument]}});
        }
        // Closed, the store has folded its log into the file.
        soundFile = Files::Read(file);
    }

    static constexpr auto kDocument = "NormalModeSaveData";
    Values sound;
    std::string soundFile;
};

TEST_F(DamagedRowTest, OneFlippedBitOfADocumentsRowCostsNothing) {
    const std::string key = kDocument;
    const std::string text = std::get<std::string>(sound.at(key));
    // A record stores its columns one after another, so the key is directly followed by the value,
    // and searching for both together finds the row itself.
    const std::size_t row = OnLeafOf(soundFile, "prefs", key + text);
    for (std::size_t at = 0; at < key.size() + text.size(); ++at) {
        std::string damaged = soundFile;
        // One bit per byte, moving through the eight positions: byte 0 has bit 0 flipped, byte 9
        // bit 1.
        damaged[row + at] ^= static_cast<char>(1 << (at % 8));
        const bool inKey = at < key.size();
        const std::string damagedKey = damaged.substr(row, key.size());
        const std::string damagedText = damaged.substr(row + key.size(), text.size());
        SCOPED_TRACE(inKey ? "key " + damagedKey : "text " + damagedText);
        // Clears what the pass before left, such as logs and kept files, so that each flip meets
        // the sound file and nothing else.
        std::filesystem::remove_all(folder.Path());
        Files::Write(file, damaged);

        // A damaged key, which fails the check of its index, leaves its value whole under the key it should have,
        // where a damaged value is kept.
        Values expected = sound;
        if (!inKey) expected.emplace(key + ".damaged", damagedText);
        const std::string logged = inKey ? "The key of a row was damaged into " + damagedKey
                                         : "the damaged value is kept under " + key + ".damaged";
        // The captured log runs on through all passes, and a damaged text gives the same message
        // each time, so the check compares with the count before. Two starts must add exactly one
        // message: the first mends, the second finds nothing.
        const int earlier = log.Count(logged);
        EXPECT_TRUE(Open().Load() == expected);
        EXPECT_TRUE(Open().Load() == expected);
        EXPECT_EQ(log.Count(logged), earlier + 1);
    }
}

TEST_F(DamagedRowTest, ARowIsReadFromWhicheverOfItsCopiesHolds) {
    const std::string key = kDocument;
    struct Case {
        const char* damage;
        std::string sql;
        Value read;
        std::string logged;
        int errors;
    };
    // The statements change a value or key but not the stored checksum, or the checksum alone, so
    // the row no longer matches it. Where one good copy is left the document returns without an
    // error; where none is, the main row is read as it stands, "[]" and not the copy's "{}", with
    // one error.
    const Case cases[] = {
        {"the copy damaged", "UPDATE prefs_copy SET value = '{}' WHERE key = ?", sound.at(key), "The copy of", 0},
        {"the row lost", "DELETE FROM prefs WHERE key = ?", sound.at(key), "The row of", 0},
        {"the row's checksum damaged", "UPDATE prefs SET checksum = checksum + 1 WHERE key = ?", sound.at(key),
         "its copy holds the same value", 0},
        {"the row's key damaged", "UPDATE prefs SET key = 'O' || substr(key, 2) WHERE key = ?", sound.at(key),
         "The key of a row was damaged into OormalModeSaveData", 0},
        {"both damaged",
         "UPDATE prefs SET value = '[]' WHERE key = ?1; UPDATE prefs_copy SET value = '{}' WHERE key = ?1", "[]",
         "its copy is damaged or lost", 1},
        {"the row damaged and its copy lost",
         "UPDATE prefs SET value = '[]' WHERE key = ?1; DELETE FROM prefs_copy WHERE key = ?1", "[]",
         "its copy is damaged or lost", 1},
    };
    for (const auto& [damage, sql, read, logged, errors] : cases) {
        SCOPED_TRACE(damage);
        Files::Write(file, soundFile);
        // Split because Query runs one statement at a time. Each part names its parameter ?1 or ?,
        // so the one key fits them all.
        for (const std::string_view statement : Engine::Strings::Split(sql, ";")) Query(std::string(statement), {key});
        Values expected = sound;
        expected.insert_or_assign(key, read);
        EXPECT_EQ(Open().Load(), expected);
        EXPECT_EQ(log.Count(logged), 1);
        EXPECT_EQ(log.TakeErrors(), errors);
        // Mended, the file has nothing more to say, unless nothing could mend it.
        EXPECT_EQ(Open().Load(), expected);
        EXPECT_EQ(log.Count(logged), 1);
        // A row that nothing could mend is reported as an error at each start. The count above can
        // still be 1 because TakeErrors takes the errors of the first start out of the log.
        EXPECT_EQ(log.TakeErrors(), errors);
    }
}

TEST_F(DamagedRowTest, EachKeyOfADamagedFileComesBackWithItsBestRow) {
    const std::string key = kDocument;
    const std::string document = std::get<std::string>(sound.at(key));
    const auto with = [](Values values, const std::string& key, const Value& value) {
        values.insert_or_assign(key, value);
        return values;
    };
    std::string damagedDocument = document;
    // The character at 5 in {"nls":[ is the closing quote, which becomes #. The third case flips
    // the same bit in both tables, so this is the text it expects.
    damagedDocument[5] ^= 1;
    const std::string longKey(1'600'000, 'k');
    struct Case {
        const char* rows;
        std::function<void()> damage;
        Values expected;
        int errors;
    };
    const Case cases[] = {
        {"a sound row, and a sound copy of an earlier commit, with a restart between them",
         [&] {
             // Taken before the later commit below, so that the earlier document can be put back
             // into the copy with the serial and checksum that belong to it. That copy then passes
             // its check, and only the serial shows that it is the older one.
             const std::vector<std::string> stamps = {Query("SELECT serial FROM prefs WHERE key = ?", {key})[0],
                                                      Query("SELECT checksum FROM prefs WHERE key = ?", {key})[0]};
             Open().Commit({{key, "a later document"}});
             // The copy's page as it was before that commit.
             Query("UPDATE prefs_copy SET value = ?, serial = ?, checksum = ? WHERE key = ?",
                   {document, stamps[0], stamps[1], key});
             // A broken index makes the file fail its check, which sends the next start through
             // the salvage of the whole file and not the mending of single rows.
             Files::Write(file, WithDamagedIndexes());
         },
         with(sound, key, "a later document"), 0},
        {"a sound row, and a copy without a checksum",
         [&] {
             Query("UPDATE prefs_copy SET value = 'no checksum', serial = NULL, checksum = NULL WHERE key = ?", {key});
             Files::Write(file, WithDamagedIndexes());
         },
         sound, 0},
        {"a row damaged in both copies, read as it is",
         [&] {
             std::string bytes = soundFile;
             // The same flip in both tables leaves two rows that agree with each other while
             // neither matches its checksum. Agreement must not count as soundness, hence the one
             // error.
             for (const char* table : kTables) bytes[OnLeafOf(soundFile, table, key + document) + key.size() + 5] ^= 1;
             Files::Write(file, bytes);
             // WithDamagedIndexes starts from the file on disk, so the damaged rows have to be
             // written there first, or this write would lose them.
             Files::Write(file, WithDamagedIndexes());
         },
         with(sound, key, damagedDocument), 1},
        {"in a file from before the copies, a row read through the log and an earlier one on the file's page",
         [&] {
             std::filesystem::remove(file);
             RunSql(R"(CREATE TABLE prefs(key TEXT PRIMARY KEY, value); PRAGMA journal_mode=WAL;
                 INSERT INTO prefs VALUES('medals', 70), ('NormalModeSaveData', 'an earlier document');)");
             // Listed before the update, because listing opens and closes a connection, which
             // would fold the log into the file and leave no earlier row on the file's page.
             const std::set<std::size_t> index = IndexPages();
             RunSqlLeavingTheLog("UPDATE prefs SET value = 'the latest document' WHERE key = 'NormalModeSaveData'");
             Files::Write(file, WithDamagedPages(Files::Read(file), index));
         },
         {{"medals", 70}, {key, "the latest document"}},
         0},
        {"a row without a checksum too long for the page reader, and a copy without one that it reads",
         [&] {
             // Key and value together are longer than any record that the page reader takes; SQLite reads them.
             Query("INSERT INTO prefs VALUES(?, ?, NULL, NULL)", {longKey, std::string(600'000, 'v')});
             // Neither row has a serial or checksum to decide by. If the page reader's find were
             // taken because the other row is missing from its results, the older value would win;
             // the main row that SQLite reads has to.
             Query("INSERT INTO prefs_copy VALUES(?, 'an older value', NULL, NULL)", {longKey});
             Files::Write(file, WithDamagedIndexes());
         },
         with(sound, longKey, std::string(600'000, 'v')), 0},
    };
    for (const auto& [rows, damage, expected, errors] : cases) {
        SCOPED_TRACE(rows);
        std::filesystem::remove_all(folder.Path());
        Files::Write(file, soundFile);
        damage();
        EXPECT_TRUE(Open().Load() == expected);
        // This message comes with a salvage, so it shows that the file was rebuilt and not merely
        // mended row by row.
        EXPECT_TRUE(log.Has("rows that could still be read"));
        EXPECT_EQ(log.TakeErrors(), errors);
        // A damaged row is kept as it is, not as a sound one, and each start reads it so.
        EXPECT_TRUE(Open().Load() == expected);
        EXPECT_EQ(log.TakeErrors(), errors);
    }
}

TEST_F(DamagedRowTest, ADamagedKeyIsDroppedOnlyWhereASoundRowOfAKeyOfItsLengthHoldsItsValue) {
    const std::string key = kDocument;
    // N is 0x4e and O is 0x4f, so flipping the lowest bit of the first letter gives exactly this
    // key.
    const std::string damagedKey = "O" + key.substr(1);
    const Value value = sound.at(key);
    Values lostCopy = sound;
    lostCopy.erase(key);
    lostCopy.emplace(damagedKey, value);
    // The longer key holds the same value, but a flipped bit cannot change a key's length. The
    // damaged row can therefore not be explained by it, and stays under its damaged key.
    lostCopy.emplace(key + ".old", value);
    Values damagedCopy = sound;
    damagedCopy.emplace(damagedKey, value);
    const std::string twin = "X" + key.substr(1);
    Values twinKept = sound;
    twinKept.erase(key);
    twinKept.emplace(damagedKey, value);
    // The twin has the right length and value, but its own main row is present, so the damaged row
    // must have belonged to some other key and is kept.
    twinKept.emplace(twin, value);
    struct Case {
        const char* rowsOfTheValue;
        std::function<void()> damage;
        Values expected;
        int errors;
    };
    // The damaged row is dropped in the first case alone, where the sound copy of the real key
    // accounts for it. With the copy's checksum broken as well, both rows are kept and each counts
    // as an error, which makes 2.
    const Case cases[] = {
        {"its copy", [] {}, sound, 0},
        {"a sound row of a longer key, its copy lost",
         [&] {
             Open().Commit({{key + ".old", value}});
             Query("DELETE FROM prefs WHERE key = ?", {key + ".old"});
             Query("DELETE FROM prefs_copy WHERE key = ?", {key});
         },
         lostCopy, 1},
        {"its copy, damaged", [&] { Query("UPDATE prefs_copy SET checksum = checksum + 1 WHERE key = ?", {key}); },
         damagedCopy, 2},
        {"a sound row of another key of its length, whose own row is there too, its copy lost",
         [&] {
             Open().Commit({{twin, value}});
             Query("DELETE FROM prefs_copy WHERE key = ?", {key});
         },
         twinKept, 1},
    };
    for (const auto& [rowsOfTheValue, damage, expected, errors] : cases) {
        SCOPED_TRACE(rowsOfTheValue);
        std::filesystem::remove_all(folder.Path());
        Files::Write(file, soundFile);
        damage();
        // The first letter of the main row's key flipped in the file, which breaks the index too.
        std::string bytes = Files::Read(file);
        // Done on the bytes and not by an UPDATE, which would also correct the index. The damage
        // ran before, and its connections are closed, so the bytes read above hold its changes.
        bytes[OnLeafOf(bytes, "prefs", key + std::get<std::string>(value))] ^= 1;
        Files::Write(file, bytes);
        const int dropped = log.Count("The key of a row was damaged into " + damagedKey);
        for (int start = 0; start < 2; ++start) {
            EXPECT_TRUE(Open().Load() == expected);
            EXPECT_EQ(log.TakeErrors(), errors);
        }
        // The count covers both starts: a dropped key is logged once, since the first start
        // removes it for good, and a kept one is not logged this way at all.
        EXPECT_EQ(log.Count("The key of a row was damaged into " + damagedKey), dropped + (errors == 0 ? 1 : 0));
    }
}

TEST_F(DamagedRowTest, OneDamagedByteOnTheFirstPageCostsNoRow) {
    // The file header, the schema's page header and cell pointers, and the table definitions and their roots.
    for (std::size_t at = 0; at < PageSize(soundFile); ++at) {
        std::string damaged = soundFile;
        damaged[at] ^= static_cast<char>(1 << (at % 8));
        // Removes the files of the pass before; a log or a rebuilt file left there would otherwise
        // take part in reading the next damaged one.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(entry);
        Files::Write(file, damaged);
        EXPECT_TRUE(Open().Load() == sound) << "byte " << at;
    }
}

TEST_F(DamagedRowTest, OneDamagedByteOnTheFirstPageBesideALogCostsNothingTheLogHeld) {
    // The game killed after eight drops, which are in the log alone.
    Values expected = sound;
    // Holds the bytes of the log file and hides the fixture's captured log of the same name for
    // the rest of this test.
    std::string log;
    {
        SqlitePreferences store = Open();
        for (int drop = 1; drop <= 8; ++drop) {
            expected.insert_or_assign("ItemInventorySaveData",
                                      fmt::format(R"({{"items":[{{"id":1,"amount":{}}}]}})", drop));
            store.Commit({{"ItemInventorySaveData", expected.at("ItemInventorySaveData")}});
        }
        // Read while the store is still open, as closing it folds the log into the file and leaves
        // nothing to copy. soundFile was read before these commits, so the pair is what a kill
        // would leave.
        log = Files::Read(file.string() + "-wal");
    }
    for (std::size_t at = 0; at < PageSize(soundFile); ++at) {
        std::string damaged = soundFile;
        damaged[at] ^= static_cast<char>(1 << (at % 8));
        std::filesystem::remove_all(folder.Path());
        Files::Write(file, damaged);
        // The log belongs to the undamaged form of this file. The last of its eight commits, an
        // amount of 8, must win over the amounts of 80 and 3 in the file.
        Files::Write(file.string() + "-wal", log);
        EXPECT_TRUE(Open().Load() == expected) << "byte " << at;
    }
}

TEST_F(DamagedRowTest, AValueTooLongToBeOursIsKeptInAFileBesideTheStoreAndNeverLoaded) {
    const std::string longest(kLongestValue, '#');
    // The limit itself still belongs to the store: a value of kLongestValue bytes loads, and one
    // byte more does not.
    const std::string tooLong = longest + "!";
    struct Case {
        std::string key;
        std::vector<const char*> tables;
        std::string text;
    };
    // The keys also test the name of the kept file: one has path separators, a line break and a
    // star, and one is 200 letters long. The last case is the longest allowed value, where nothing
    // may be set aside.
    const Case cases[] = {{"Engine.DeviceId", {"prefs", "prefs_copy"}, tooLong},
                          {kDocument, {"prefs"}, tooLong},
                          {"../../Save/\n*", {"prefs_copy"}, tooLong},
                          {std::string(200, 'k'), {"prefs", "prefs_copy"}, tooLong},
                          {"Engine.DeviceId", {"prefs", "prefs_copy"}, longest}};
    for (const bool damagedFile : {false, true}) {
        for (const auto& [key, tables, text] : cases) {
            SCOPED_TRACE(
                fmt::format("{:.20} = {} bytes{}", key, text.size(), damagedFile ? ", in a damaged file" : ""));
            std::filesystem::remove_all(folder.Path());
            // The game writes the longest value that is ours, and only damage a longer one.
            const bool tooLongToBeOurs = text.size() > kLongestValue;
            Values expected = sound;
            // emplace leaves an existing key alone, so for the document key the expected value
            // stays the document and not "a short one".
            expected.emplace(key, tooLongToBeOurs ? "a short one" : text);
            Open().Commit({expected.begin(), expected.end()});
            for (const char* table : tooLongToBeOurs ? tables : std::vector<const char*>{}) {
                // Written past the store, so the length is not checked here and the row keeps the
                // checksum of its earlier value.
                Query(fmt::format("UPDATE {} SET value = ? WHERE key = ?", table), {text, key});
            }
            if (damagedFile) Files::Write(file, WithDamagedIndexes());
            // Where only one row of the key is long, its other copy is read.
            if (tooLongToBeOurs && tables.size() == 2) expected.erase(key);

            EXPECT_TRUE(Open().Load() == expected);
            std::vector<std::filesystem::path> kept;
            for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
                // The rebuilt database leaves its own prefs.db.damaged in the second round, which
                // is the whole file and not a value set aside.
                if (entry.path().extension() == ".damaged" && entry.path() != file.string() + ".damaged") {
                    kept.push_back(entry.path());
                }
            }
            // One file even where both tables held the long value, since the two are the same
            // text.
            ASSERT_EQ(kept.size(), tooLongToBeOurs ? 1U : 0U);
            if (!tooLongToBeOurs) continue;
            EXPECT_TRUE(Files::Read(kept[0]) == text);
            EXPECT_TRUE(log.Has(fmt::format("it is kept in {}, and not loaded", kept[0].string())));
            // Of the key, no more than the name of a file can hold.
            EXPECT_LE(kept[0].filename().string().size(), std::string("prefs.db..damaged").size() + 64);
            // The long value must leave both tables as well, or the next start would meet it
            // again.
            EXPECT_EQ(Query("SELECT count(*) FROM prefs, prefs_copy WHERE length(prefs.value) > 9999 OR "
                            "length(prefs_copy.value) > 9999"),
                      (std::vector<std::string>{"0"}));
        }
    }
}

TEST_F(SqlitePreferencesTest, EveryDamagedFileIsKeptAsItWas) {
    RunSql("CREATE TABLE prefs(other)");
    const std::string foreign = Files::Read(file);
    std::filesystem::remove(file);
    // Far longer than a page, so the value runs on through overflow pages and each copy covers
    // several pages.
    const Values sound{{"long", std::string(20'000, 'x')}};
    Open().Commit({sound.begin(), sound.end()});
    const std::string whole = Files::Read(file);

    struct Case {
        std::string content;
        std::string ending;
        Values read;
    };
    // The folder is not cleared between the cases, so each kept file needs a new ending and must
    // not replace an earlier one. The file with foreign columns is a sound database but not a
    // store, and is treated as damaged too.
    const Case cases[] = {{"This is no database at all.", ".damaged", {}},
                          {whole.substr(0, whole.size() / 2), ".damaged.2", {}},
                          // The page of one copy, whose other copy holds.
                          {std::string(whole).replace(4096, 4096, 4096, '\xff'), ".damaged.3", sound},
                          {foreign, ".damaged.4", {}}};
    for (const auto& [content, ending, read] : cases) {
        Files::Write(file, content);
        // These bytes are no valid log, so nothing can be read from them, yet they must be kept
        // beside the file under the same ending.
        Files::Write(file.string() + "-wal", "the last moves");
        SqlitePreferences store = Open();
        EXPECT_TRUE(store.Load() == read) << ending;
        store.Commit({{"fresh", 1}});
        EXPECT_TRUE(Files::Read(file.string() + ending) == content) << ending;
        EXPECT_EQ(Files::Read(file.string() + ending + "-wal"), "the last moves");
    }
}

TEST_F(SqlitePreferencesTest, WhatADamagedSchemaSaysOfItselfIsCutToALineOfTheLog) {
    Open().Commit({{"medals", 70}});
    const std::string name(100'000, 'n');
    // With writable_schema on, SQLite lets the definition be overwritten with text it cannot
    // parse. Reading the schema then fails with a message that contains the table's name, here
    // 100,000 letters.
    const std::string sql = "CREATE TABLE " + name + "(a); PRAGMA writable_schema=ON; UPDATE sqlite_schema SET sql = " +
                            "'damage' WHERE name = '" + name + "'";
    RunSql(sql.c_str());
    EXPECT_TRUE((Open().Load() == Values{{"medals", 70}}));
    EXPECT_TRUE(log.Has("malformed database schema (nnnn"));
    EXPECT_FALSE(log.Has(std::string(1000, 'n')));
}

/// A file of many pages: rows of their own leaf pages, some long enough to go on in overflow pages, and key indexes
/// of several pages over their long keys.
class DamagedPagesTest : public SqlitePreferencesTest {
protected:
    DamagedPagesTest() {
        for (int row = 0; row < 70; ++row) {
            const std::string name = fmt::format("{:03}", row);
            // The padded number makes "row 003|" eight characters that belong to one row alone, by
            // which BeginningOutside finds it. Of the 70 rows, the ten where row % 7 is 3 have the
            // 6000 letters that need overflow pages.
            rows.emplace("key " + name + std::string(100, 'k'),
                         "row " + name + "|" + std::string(row % 7 == 3 ? 6000 : 600, 'v'));
        }
        Open().Commit({rows.begin(), rows.end()});
        sound = Files::Read(file);
        pageSize = PageSize(sound);
        for (const char* table : {"prefs", "prefs_copy"}) {
            // Sorted by path, the leaves come in the order of the table, so a pattern can speak of
            // the first leaf or of neighbours. Page numbers need not follow that order.
            for (const std::string& page :
                 Query("SELECT pageno FROM dbstat WHERE name = ? AND pagetype = 'leaf' ORDER BY path", {table})) {
                leaves[table].push_back(std::stoul(page));
            }
        }
        indexPages = IndexPages();
    }

    /// The rows that begin on a page of either table that is not one of these.
    Values BeginningOutside(const std::set<std::size_t>& pages) const {
        Values outside;
        for (const auto& [key, value] : rows) {
            const std::string beginning = std::get<std::string>(value).substr(0, 8);
            for (auto at = sound.find(beginning); at != std::string::npos; at = sound.find(beginning, at + 1)) {
                // Both tables are searched, and one place on an undamaged page is enough. A second
                // hit changes nothing, as emplace keeps the entry that is there.
                if (!pages.contains(at / pageSize + 1)) outside.emplace(key, value);
            }
        }
        return outside;
    }

    Values rows;
    std::string sound;
    std::size_t pageSize = 0;
    std::map<std::string, std::vector<std::size_t>> leaves;
    std::set<std::size_t> indexPages;
};

TEST_F(DamagedPagesTest, EveryRowOnASoundPageComesIntoTheNewFileWhateverPatternTheDamagedPagesMake) {
    using Pattern = bool (*)(std::size_t leaf, std::size_t leaves);
    const Pattern first = [](std::size_t leaf, std::size_t) { return leaf == 0; };
    const Pattern last = [](std::size_t leaf, std::size_t leaves) { return leaf + 1 == leaves; };
    const Pattern twoRuns = [](std::size_t leaf, std::size_t) {
        // Damages leaves 4 to 6 and 8, so that leaf 7 stands alone between two gaps. A reader that
        // skips from the first damaged leaf to the end, or gives up after one gap, would lose it.
        return leaf == 4 || leaf == 5 || leaf == 6 || leaf == 8;
    };
    const Pattern everyOther = [](std::size_t leaf, std::size_t) { return leaf % 2 == 0; };
    const Pattern middle = [](std::size_t leaf, std::size_t leaves) { return leaf == leaves / 2; };
    const Pattern every = [](std::size_t, std::size_t) { return true; };
    const Pattern none = [](std::size_t, std::size_t) { return false; };
    struct Case {
        const char* damage;
        Pattern main;
        Pattern copy;
        bool indexes;
    };
    const Case cases[] = {{"the first leaf of each table", first, first, false},
                          {"the last leaf of each", last, last, false},
                          {"two runs of each with a sound leaf between", twoRuns, twoRuns, false},
                          {"every other leaf of each", everyOther, everyOther, false},
                          {"every leaf of the main table", every, none, false},
                          // Only the table's own pages, read from both ends, tell which rows lie past the damage.
                          {"the middle leaf of each, and every page of the key indexes", middle, middle, true}};
    ASSERT_GT(leaves["prefs"].size(), 6U);
    // The count is for both tables together, each with its own index, so more than 2 means that at
    // least one index has several pages.
    ASSERT_GT(indexPages.size(), 2U) << "an index of one page";
    for (const auto& [damage, main, copy, indexes] : cases) {
        SCOPED_TRACE(damage);
        std::set<std::size_t> damaged = indexes ? indexPages : std::set<std::size_t>{};
        for (const auto& [table, pattern] : {std::pair{"prefs", main}, std::pair{"prefs_copy", copy}}) {
            const auto& pages = leaves[table];
            for (std::size_t leaf = 0; leaf < pages.size(); ++leaf) {
                if (pattern(leaf, pages.size())) damaged.insert(pages[leaf]);
            }
        }
        const Values expected = BeginningOutside(damaged);
        // With nothing expected, the checks below could pass on an empty store.
        ASSERT_FALSE(expected.empty());
        Files::Write(file, WithDamagedPages(sound, damaged));
        // SQLite alone finds them too, which it must for a file from before the checksums.
        std::set<std::string> readable;
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        for (const char* table : kTables) {
            // Most rows are found in both tables, so a set of keys counts them once; it also sorts
            // them, as the comparison with the expected keys goes in order.
            for (const StoredRow& row : ReadableRows(database, table)) readable.insert(row.key);
        }
        sqlite3_close(database);
        EXPECT_TRUE(std::ranges::equal(readable, expected | std::views::keys));
        const Values read = Open().Load();
        EXPECT_EQ(read.size(), expected.size());
        EXPECT_TRUE(read == expected);
        EXPECT_TRUE(log.Has(fmt::format("with the {} rows that could still be read", expected.size())));
    }
}

TEST_F(DamagedPagesTest, AKillAtAnyStepOfASalvageCostsNoRowAndTheDamagedFileIsKeptOnce) {
    // The game was killed with a commit in its log, and then the file's index was damaged.
    const std::string changed = rows.begin()->first;
    Values expected = rows;
    expected[changed] = "changed since the log was last folded in";
    std::string log;
    {
        SqlitePreferences store = Open();
        store.Commit({{changed, expected[changed]}});
        // Taken before the store closes, while the log still holds the changed row. The file it is
        // put beside is made from sound, which has the old value, so losing the log would show.
        log = Files::Read(file.string() + "-wal");
    }
    const std::string damaged = WithDamagedPages(sound, indexPages);

    const SalvageStep steps[] = {SalvageStep::Read,       SalvageStep::Begun,    SalvageStep::Written,
                                 SalvageStep::Complete,   SalvageStep::FileKept, SalvageStep::LogKept,
                                 SalvageStep::LogRemoved, SalvageStep::Replaced};
    for (const SalvageStep stop : steps) {
        SCOPED_TRACE(fmt::format("killed at step {}", static_cast<int>(stop)));
        std::filesystem::remove_all(folder.Path());
        Files::Write(file, damaged);
        Files::Write(file.string() + "-wal", log);
        const auto salvageAndDie = [&] {
            // The salvage runs while the store is constructed and calls this function at its
            // steps, so the kill falls at the named one. If that step were never reached, the
            // child would live on and the check below would fail.
            const SqlitePreferences store(folder.Path(), [stop](SalvageStep step) {
                if (step == stop) raise(SIGKILL);
            });
        };
        EXPECT_EXIT(salvageAndDie(), testing::KilledBySignal(SIGKILL), "");

        EXPECT_TRUE(Open().Load() == expected);
        EXPECT_TRUE(Open().Load() == expected);
        // The start after the kill has to finish or repeat the work without keeping the damaged
        // file a second time: a prefs.db.damaged.2 or a half written file of this beginning would
        // show up here.
        EXPECT_EQ(FilesNamed("prefs.db."), (std::vector<std::string>{"prefs.db.damaged", "prefs.db.damaged-wal"}));
        EXPECT_TRUE(Files::Read(file.string() + ".damaged") == damaged);
        EXPECT_TRUE(Files::Read(file.string() + ".damaged-wal") == log);
    }
}

TEST_F(DamagedPagesTest, AFileCutAtTheEndOfAPageKeepsEveryRowWithACopyBeforeTheCut) {
    // The pages of each copy of each row, as SQLite itself lists them: its leaf, and the overflow pages of its cell.
    std::map<std::string, std::vector<std::set<std::size_t>>> copies;
    for (const char* table : kTables) {
        // Row order is also the order of leaves by path and of cells within a leaf, so one
        // iterator over the keys can be moved along with the cells below.
        const std::vector<std::string> keys = Query(fmt::format("SELECT key FROM {} ORDER BY rowid", table));
        auto key = keys.begin();
        // Points into the vectors of copies. This holds because the map is made anew for each
        // table, and within one table a key adds a single set, so no vector grows while its
        // pointers are in use.
        std::map<std::string, std::set<std::size_t>*> cells;
        for (const std::string& leaf :
             Query("SELECT path || ' ' || pageno || ' ' || ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                   "ORDER BY path",
                   {table})) {
            const auto parts = Engine::Strings::Split(leaf, " ");
            for (int cell = 0; cell < std::stoi(std::string(parts[2])); ++cell, ++key) {
                auto& pages = copies[*key].emplace_back(std::set{std::stoul(std::string(parts[1]))});
                // dbstat names an overflow page by the path of its leaf, the cell in three hex
                // digits, a plus sign and its place in the chain. Cell 10 of the leaf /001/
                // therefore gets the entry /001/00a+.
                cells.emplace(fmt::format("{}{:03x}+", parts[0], cell), &pages);
            }
        }
        for (const std::string& overflow :
             Query("SELECT path || ' ' || pageno FROM dbstat WHERE name = ? AND pagetype = 'overflow'", {table})) {
            const auto parts = Engine::Strings::Split(overflow, " ");
            const std::string path(parts[0]);
            // Cuts the path after the plus sign, so that all overflow pages of one cell lead to
            // the same entry.
            cells.at(path.substr(0, path.find('+') + 1))->insert(std::stoul(std::string(parts[1])));
        }
    }
    ASSERT_EQ(copies.size(), rows.size());

    for (std::size_t pages = 1; pages * pageSize < sound.size(); ++pages) {
        SCOPED_TRACE(fmt::format("{} pages", pages));
        Values expected;
        for (const auto& [key, pagesOfCopies] : copies) {
            const bool kept =
                std::ranges::any_of(pagesOfCopies, [&](const auto& copy) { return *copy.rbegin() <= pages; });
            if (kept) expected.emplace(key, rows.at(key));
        }
        Files::Write(file, sound.substr(0, pages * pageSize));
        EXPECT_TRUE(Open().Load() == expected) << expected.size();
    }
}

TEST_F(DamagedPagesTest, DamageOutsideTheRowsCostsNoRow) {
    // The page cut off reads as if it ended in zeros, which the checksum of its row tells from the sound copy.
    const std::string cases[] = {sound.substr(0, sound.size() - 1), WithDamagedPages(sound, indexPages)};
    for (const std::string& content : cases) {
        Files::Write(file, content);
        EXPECT_TRUE(Open().Load() == rows);
        EXPECT_TRUE(log.Has(fmt::format("with the {} rows that could still be read", rows.size())));
    }
}

}  // namespace
}  // namespace Host
