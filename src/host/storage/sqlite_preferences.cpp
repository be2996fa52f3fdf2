#include "host/storage/sqlite_preferences.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace Host {
namespace {

using Value = Engine::PreferenceStore::Value;
using Changes = Engine::PreferenceStore::Changes;
constexpr std::int64_t kLastRowid = std::numeric_limits<std::int64_t>::max();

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
        Restart(values...);
        NextRow();
        sqlite3_reset(statement);
    }

    /// Goes back before the first row, with these for its question marks.
    template <class... Values>
    void Restart(const Values&... values) {
        sqlite3_reset(statement);
        [[maybe_unused]] int index = 0;
        (Check(database, Bind(++index, values)), ...);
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

    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }

    Value Read(int column) const {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return Integer(column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(statement, column));
            case SQLITE_NULL: return std::monostate{};
            default: return Text(column);
        }
    }

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(statement, index); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement, index, value); }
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

void CheckIntegrity(sqlite3* database, const std::filesystem::path& file) {
    Statement check(database, "PRAGMA integrity_check(1)");
    if (!check.NextRow() || check.Text(0) != "ok") throw DamagedFile("prefs.db: failed its integrity check");
    // A page that is cut off reads as if it ended in zeros, and passes the check.
    Statement pageSize(database, "PRAGMA page_size");
    std::error_code missing;
    const auto size = std::filesystem::file_size(file, missing);
    if (pageSize.NextRow() && !missing && size % pageSize.Integer(0) != 0) {
        throw DamagedFile("prefs.db: its last page is cut off");
    }
}

constexpr const char* kSelectAll = "SELECT key, value FROM prefs";

/// Copies the rows of a damaged table in the order of their rowids, from this one on. Returns the rowid at which a
/// page could not be read, or nothing when the table ended.
std::optional<std::int64_t> CopyRows(Statement& scan, std::int64_t from, Changes& rows) {
    scan.Restart(from);
    try {
        while (scan.NextRow()) {
            const std::int64_t rowid = scan.Integer(0);
            rows.insert_or_assign(scan.Text(1), scan.Read(2));
            if (rowid == kLastRowid) return std::nullopt;
            from = std::max(from, rowid + 1);
        }
        return std::nullopt;
    } catch (const DamagedFile&) {
        return from;
    }
}

bool ScanStartsAt(Statement& scan, std::int64_t from) {
    scan.Restart(from);
    try {
        scan.NextRow();
        return true;
    } catch (const DamagedFile&) {
        return false;
    }
}

/// The first rowid after a damaged one from which a scan can start again. Steps that double find a rowid past the
/// damage; halving them finds where the damage ends, so that no readable row between is skipped.
std::optional<std::int64_t> PastDamage(Statement& scan, std::int64_t damaged) {
    std::int64_t unreadable = damaged;
    std::int64_t readable = 0;
    for (std::int64_t step = 1;; step *= 2) {
        if (damaged > kLastRowid - step) return std::nullopt;
        readable = damaged + step;
        if (ScanStartsAt(scan, readable)) break;
        unreadable = readable;
        if (step > kLastRowid / 2) return std::nullopt;
    }
    while (readable - unreadable > 1) {
        const std::int64_t middle = unreadable + (readable - unreadable) / 2;
        (ScanStartsAt(scan, middle) ? readable : unreadable) = middle;
    }
    return readable;
}

/// Every row of a damaged file that can still be read.
Changes ReadableRows(sqlite3* database) {
    Changes rows;
    try {
        Statement scan(database, "SELECT rowid, key, value FROM prefs WHERE rowid >= ? ORDER BY rowid");
        std::optional<std::int64_t> from = std::numeric_limits<std::int64_t>::min();
        while (from) {
            from = CopyRows(scan, *from, rows);
            if (from) from = PastDamage(scan, *from);
        }
    } catch (const DamagedFile&) {
        // No table that reads as ours: nothing to copy.
    }
    return rows;
}

}  // namespace

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder)
    : lock(dataFolder), file(std::filesystem::absolute(dataFolder) / "prefs.db"), database(nullptr, sqlite3_close) {
    try {
        Open();
    } catch (const DamagedFile& damage) {
        Engine::Log::Warning("[Prefs] {}", damage.what());
        const Changes rows = ReadableRows(database.get());
        MoveDamagedFileAside(rows.size());
        Open();
        if (!rows.empty()) Commit(rows);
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
    CheckIntegrity(opened, file);
    Execute(opened, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    Statement(opened, kSelectAll).Run();
    Execute(opened, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL");
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlitePreferences::MoveDamagedFileAside(std::size_t readableRows) {
    database.reset();
    const std::filesystem::path aside = Engine::Files::MoveAside(file);
    for (const char* ending : {"-wal", "-shm"}) {
        const std::filesystem::path companion = file.string() + ending;
        if (std::filesystem::exists(companion)) std::filesystem::rename(companion, aside.string() + ending);
    }
    Engine::Log::Warning(
        "[Prefs] Starting a new file with the {} rows that could still be read; the damaged file is "
        "kept as {}",
        readableRows, aside.string());
}

Engine::PreferenceStore::Values SqlitePreferences::Load() {
    Values values;
    for (Statement rows(database.get(), kSelectAll); rows.NextRow();) {
        values.emplace(rows.Text(0), rows.Read(1));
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
