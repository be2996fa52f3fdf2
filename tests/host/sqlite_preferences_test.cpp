#include "host/storage/sqlite_preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "engine/core/files.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace Host {
namespace {

namespace Files = Engine::Files;
using Values = Engine::PreferenceStore::Values;
using namespace std::string_literals;

class SqlitePreferencesTest : public testing::Test {
protected:
    SqlitePreferences Open() const { return SqlitePreferences(folder.Path()); }

    void RunSql(const char* sql) const {
        sqlite3* database = nullptr;
        sqlite3_open(file.c_str(), &database);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
        sqlite3_close(database);
    }

    Testing::LogCapture log;
    Testing::TempFolder folder;
    std::filesystem::path file = folder.Path() / "prefs.db";
};

TEST_F(SqlitePreferencesTest, KeepsValuesWithTheirTypes) {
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
    changes["gone"] = std::nullopt;
    Open().Commit(changes);
    EXPECT_EQ(Open().Load(), values);
}

TEST_F(SqlitePreferencesTest, ACommitThatFailsHalfWayStoresNothingAndCanBeRepeated) {
    SqlitePreferences store = Open();
    store.Commit({{"medals", 100}});
    RunSql(
        "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN new.key = 'unlocked' BEGIN SELECT RAISE(FAIL, 'no'); END");
    EXPECT_THROW(store.Commit({{"medals", 0}, {"unlocked", 1}}), std::runtime_error);
    EXPECT_EQ(store.Load(), (Values{{"medals", 100}}));

    RunSql("DROP TRIGGER refuse");
    store.Commit({{"medals", 0}, {"unlocked", 1}});
    EXPECT_EQ(store.Load(), (Values{{"medals", 0}, {"unlocked", 1}}));
}

TEST_F(SqlitePreferencesTest, ACommitSurvivesAKilledProcess) {
    const auto commitAndDie = [this] {
        SqlitePreferences store = Open();
        store.Commit({{"medals", 5}});
        raise(SIGKILL);
    };
    EXPECT_EXIT(commitAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Open().Load(), (Values{{"medals", 5}}));
}

TEST_F(SqlitePreferencesTest, EveryDamagedFileIsKeptAsItWas) {
    RunSql("CREATE TABLE prefs(other)");
    const std::string foreign = Files::Read(file);
    std::filesystem::remove(file);
    Open().Commit({{"long", std::string(20'000, 'x')}});
    const std::string sound = Files::Read(file);

    const std::pair<std::string, std::string> cases[] = {
        {"This is no database at all.", ".damaged"},
        {sound.substr(0, sound.size() / 2), ".damaged.2"},
        {std::string(sound).replace(4096, 4096, 4096, '\xff'), ".damaged.3"},
        {foreign, ".damaged.4"}};
    for (const auto& [content, ending] : cases) {
        Files::Write(file, content);
        Files::Write(file.string() + "-wal", "the last moves");
        SqlitePreferences store = Open();
        EXPECT_EQ(store.Load(), Values{}) << ending;
        store.Commit({{"fresh", 1}});
        EXPECT_TRUE(Files::Read(file.string() + ending) == content) << ending;
        EXPECT_EQ(Files::Read(file.string() + ending + "-wal"), "the last moves");
    }
}

/// A file of many pages: rows of their own leaf pages, and an index of several pages over their long keys.
class DamagedPagesTest : public SqlitePreferencesTest {
protected:
    DamagedPagesTest() {
        Engine::PreferenceStore::Changes changes;
        for (int row = 0; row < 60; ++row) {
            const std::string name = fmt::format("{:03}", row);
            const auto& [key, value] =
                *rows.emplace("key " + name + std::string(100, 'k'), "row " + name + " " + std::string(600, 'v')).first;
            changes.emplace(key, value);
        }
        Open().Commit(changes);
        sound = Files::Read(file);
        pageSize = (static_cast<unsigned char>(sound[16]) << 8) | static_cast<unsigned char>(sound[17]);
    }

    /// Where each page of this b-tree type begins: 0x0A and 0x02 for an index, 0x0D for a table's leaves.
    std::vector<std::size_t> Pages(std::initializer_list<char> types) const {
        std::vector<std::size_t> pages;
        for (std::size_t start = pageSize; start < sound.size(); start += pageSize) {
            if (std::ranges::find(types, sound[start]) != types.end()) pages.push_back(start);
        }
        return pages;
    }

    Values rows;
    std::string sound;
    std::size_t pageSize = 0;
};

TEST_F(DamagedPagesTest, EveryRowThatStillReadsComesIntoTheNewFile) {
    std::string flippedIndex = sound;
    for (const std::size_t page : Pages({'\x0a', '\x02'})) flippedIndex[page] ^= 1;
    ASSERT_GT(Pages({'\x0a', '\x02'}).size(), 1U) << "an index of one page";

    // A flip in the type of a table page loses that page's rows, and only those.
    const std::size_t leaf = Pages({'\x0d'}).at(3);
    std::string flippedLeaf = sound;
    flippedLeaf[leaf] ^= 1;
    Values besideLeaf = rows;
    for (auto row = besideLeaf.begin(); row != besideLeaf.end();) {
        const std::size_t at = sound.find(std::get<std::string>(row->second));
        row = at >= leaf && at < leaf + pageSize ? besideLeaf.erase(row) : std::next(row);
    }
    ASSERT_LT(besideLeaf.size(), rows.size());
    ASSERT_GT(besideLeaf.size(), 0U);

    // The cut page reads as if it ended in a zero; its document is then salvaged as any damaged one.
    Values cut = rows;
    for (auto& [key, value] : cut) {
        auto& text = std::get<std::string>(value);
        if (sound.rfind(text) + text.size() == sound.size()) text.back() = '\0';
    }
    ASSERT_NE(cut, rows) << "the last page ends in another row";

    struct Case {
        std::string content;
        const Values& expected;
        std::string aside;
    };
    const Case cases[] = {{sound.substr(0, sound.size() - 1), cut, ".damaged"},
                          {flippedIndex, rows, ".damaged.2"},
                          {flippedLeaf, besideLeaf, ".damaged.3"}};
    for (const auto& [content, expected, aside] : cases) {
        SCOPED_TRACE(aside);
        Files::Write(file, content);
        const Values read = Open().Load();
        EXPECT_EQ(read.size(), expected.size());
        EXPECT_TRUE(read == expected);
        EXPECT_TRUE(Files::Read(file.string() + aside) == content);
        EXPECT_TRUE(log.Has(fmt::format("with the {} rows that could still be read; the damaged file is kept as {}",
                                        expected.size(), file.string() + aside)));
    }
}

}  // namespace
}  // namespace Host
