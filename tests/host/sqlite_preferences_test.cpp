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
    const Values values{
        {"int", -7},       {"whole float", 2.0F},       {"float", 0.1F}, {"digits", "12"}, {"empty", ""},
        {"zero", "a\0b"s}, {"'; DROP TABLE prefs", "é"}};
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

}  // namespace
}  // namespace Host
