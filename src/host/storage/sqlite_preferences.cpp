#include "host/storage/sqlite_preferences.h"

#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Host {
namespace {

using Value = Engine::PreferenceStore::Value;

struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    const std::string message = fmt::format("prefs.db: {}", sqlite3_errmsg(database));
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFile(message);
    throw std::runtime_error(message);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) : database(database) {
        Check(database, sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// With these for its question marks. Texts are not copied.
    template <class... Values>
    void Run(const Values&... values) {
        [[maybe_unused]] int index = 0;
        (Check(database, Bind(++index, values)), ...);
        NextRow();
        sqlite3_reset(statement);
    }

    bool NextRow() {
        const int result = sqlite3_step(statement);
        Check(database, result);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
    }

    std::optional<Value> Read(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(statement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::nullopt;
            default: return Text(column);
        }
    }

private:
    int Bind(int index, int value) { return sqlite3_bind_int(statement, index, value); }
    int Bind(int index, float value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* database, const char* sql) {
    Check(database, sqlite3_exec(database, sql, nullptr, nullptr, nullptr));
}

void CheckIntegrity(sqlite3* database) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamagedFile("prefs.db: failed its integrity check");
}

constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder)
    : lock(dataFolder), file(std::filesystem::absolute(dataFolder) / "prefs.db"), database(nullptr, sqlite3_close) {
    try {
        Open();
    } catch (const DamagedFile& damage) {
        Engine::Log::Warning("[Prefs] {}", damage.what());
        MoveDamagedFileAside();
        Open();
    }
}

void SqlitePreferences::Open() {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK || sqlite3_db_readonly(opened, "main") == 1) {
        throw std::runtime_error("Cannot write to " + file.string());
    }

    // Closing must not fold the log into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(opened);
    Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Statement(opened, kSelectAll).Run();
    Execute(opened, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlitePreferences::MoveDamagedFileAside() {
    database.reset();
    const std::filesystem::path aside = Engine::Files::MoveAside(file);
    for (const char* ending : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + ending;
        if (std::filesystem::exists(companion)) std::filesystem::rename(companion, aside.string() + ending);
    }
    Engine::Log::Warning("[Prefs] Starting afresh; the damaged file is kept as {}", aside.string());
}

Engine::PreferenceStore::Values SqlitePreferences::Load() {
    Values values;
    for (Statement rows(database.get(), kSelectAll); rows.NextRow();) {
        if (auto value = rows.Read(1)) values.emplace(rows.Text(0), std::move(*value));
    }
    return values;
}

void SqlitePreferences::Commit(const Changes& changes) {
    Execute(database.get(), "BEGIN IMMEDIATE");
    try {
        Statement store(database.get(), "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
        Statement remove(database.get(), "DELETE FROM prefs WHERE key = ?");
        for (const auto& change : changes) {
            if (change.second) {
                std::visit([&](const auto& value) { store.Run(change.first, value); }, *change.second);
            } else {
                remove.Run(change.first);
            }
        }
        Execute(database.get(), "COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Host
