#include "host/storage/sqlite_preferences.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "host/storage/salvage.h"
#include "host/storage/sqlite_statement.h"

namespace Host {
namespace {

using Value = Engine::PreferenceStore::Value;
using Changes = Engine::PreferenceStore::Changes;
using Rows = std::map<std::string, StoredRow>;
constexpr std::int64_t kLastSerial = std::int64_t{1} << 62;
/// Deleted rows are wiped, and a commit is a write to the log that is synced only when the log is folded in.
constexpr auto kWorkingSettings = "PRAGMA secure_delete=ON; PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL";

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

/// All of the work, or none of it and throws.
template <class Work>
void InTransaction(sqlite3* database, Work work) {
    Execute(database, "BEGIN IMMEDIATE");
    try {
        work();
        Execute(database, "COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

/// Gives the pages that deleted rows leave behind back to the disk. A page freed before the store cleared what it
/// deletes would otherwise keep rows that are gone, for a later salvage to find.
void Compact(sqlite3* database) {
    const bool freePages = [database] {
        Statement count(database, "PRAGMA freelist_count");
        return count.NextRow() && count.Integer(0) > 0;
    }();
    if (freePages) Execute(database, "VACUUM");
}

Rows ReadRows(sqlite3* database, const char* table) {
    Rows rows;
    for (Statement scan(database, fmt::format("SELECT key, value, serial, checksum FROM {}", table)); scan.NextRow();) {
        StoredRow row{.key = scan.Text(0), .value = scan.Cell(1), .serial = scan.Cell(2), .checksum = scan.Cell(3)};
        rows.emplace(row.key, std::move(row));
    }
    return rows;
}

}  // namespace

struct SqlitePreferences::Writers {
    struct Table {
        Table(sqlite3* database, const char* table)
            : store(database,
                    fmt::format("INSERT OR REPLACE INTO {}(key, value, serial, checksum) VALUES(?, ?, ?, ?)", table)),
              remove(database, fmt::format("DELETE FROM {} WHERE key = ?", table)) {}

        Statement store;
        Statement remove;
    };

    explicit Writers(sqlite3* database) : tables{{database, kTables[0]}, {database, kTables[1]}} {}

    Table tables[2];
};

SqlitePreferences::SqlitePreferences(const std::filesystem::path& dataFolder, Salvage::Steps afterStep)
    : lock(dataFolder), file(std::filesystem::absolute(dataFolder) / "prefs.db"), database(nullptr, sqlite3_close) {
    const Salvage salvage(file, std::move(afterStep));
    salvage.FinishStopped();
    try {
        Open();
    } catch (const DamagedFile& damage) {
        Engine::Log::Warning("[Prefs] {}", damage.what());
        const SalvagedRows rows = SalvageRows(database.get(), file);
        // Closed without folding its log in, which stays beside it to be kept.
        Close();
        const std::optional<std::filesystem::path> kept =
            salvage.Replace([&](const std::filesystem::path& into) { WriteSalvagedFile(into, rows, salvage); });
        Engine::Log::Warning(
            "[Prefs] Starting a new file with the {} rows that could still be read; the damaged file is kept as {}",
            rows.sound.size() + rows.damaged.size(), kept ? kept->string() : "nothing, since it was gone");
        // Written just now, it needs neither a check nor mending, and every serial in it is below the next.
        Connect(file);
        Execute(database.get(), kWorkingSettings);
    }
}

SqlitePreferences::~SqlitePreferences() = default;

void SqlitePreferences::Connect(const std::filesystem::path& at) {
    Close();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(at.c_str(), &opened);
    database.reset(opened);
    if (result != SQLITE_OK || sqlite3_db_readonly(opened, "main") == 1) {
        throw std::runtime_error("Cannot write to " + at.string());
    }
}

void SqlitePreferences::Close() {
    writers.reset();
    database.reset();
}

void SqlitePreferences::Open() {
    Connect(file);
    sqlite3* opened = database.get();
    // Closing must not fold the log into a file that turns out to be damaged.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    CheckIntegrity(opened, file);
    // The file could be written, so a header that asks for a newer writer than there is has been damaged.
    if (sqlite3_db_readonly(opened, "main") == 1) throw DamagedFile("prefs.db: its header refuses to be written");
    CreateTables();
    Execute(opened, kWorkingSettings);
    MoveLongValuesAside();
    MendRows();
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlitePreferences::WriteSalvagedFile(const std::filesystem::path& into, const SalvagedRows& rows,
                                          const Salvage& salvage) {
    Connect(into);
    // No log beside it, whose frames would be applied to whatever file comes to bear its name.
    Execute(database.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL; PRAGMA secure_delete=ON");
    CreateTables();
    salvage.Step(SalvageStep::Begun);
    Store(rows.sound, rows.damaged);
    Close();
}

void SqlitePreferences::CreateTables() {
    const std::vector<std::string> ours = {"key", "value", "serial", "checksum"};
    for (const char* table : kTables) {
        Execute(
            database.get(),
            fmt::format("CREATE TABLE IF NOT EXISTS {}(key TEXT PRIMARY KEY, value, serial INTEGER, checksum INTEGER)",
                        table));
        std::vector<std::string> columns;
        for (Statement info(database.get(), fmt::format("PRAGMA table_info({})", table)); info.NextRow();) {
            columns.push_back(Engine::Strings::Lower(info.Text(1)));
        }
        if (std::ranges::equal(columns, std::span(ours).first(2))) {
            // A file from before the copies: its rows gain both when they are mended.
            Execute(database.get(), fmt::format("ALTER TABLE {0} ADD COLUMN serial INTEGER; "
                                                "ALTER TABLE {0} ADD COLUMN checksum INTEGER",
                                                table));
        } else if (columns != ours) {
            throw DamagedFile(fmt::format("prefs.db: the table {} is not ours", table));
        }
    }
}

void SqlitePreferences::MoveLongValuesAside() {
    struct LongValue {
        const char* table;
        std::int64_t rowid;
        std::string key;
    };
    std::vector<LongValue> found;
    for (const char* table : kTables) {
        TextHandle texts(database.get(), table, "value");
        const std::string sql = fmt::format("SELECT rowid, key FROM {} WHERE typeof(value) IN ('text', 'blob')", table);
        for (Statement scan(database.get(), sql); scan.NextRow();) {
            if (texts.Seek(scan.Integer(0)) > kLongestValue) found.push_back({table, scan.Integer(0), scan.Text(1)});
        }
    }
    if (found.empty()) return;

    std::set<std::string> kept;
    for (const auto& [table, rowid, key] : found) {
        // Both rows of a key come from one commit, so a long copy beside a long main row holds the same text.
        if (!kept.insert(key).second) continue;
        TextHandle text(database.get(), table, "value");
        const std::size_t length = text.Seek(rowid);
        KeepLongValue(file, key, length,
                      [&text](std::size_t offset, std::span<char> into) { text.Read(offset, into); });
    }
    InTransaction(database.get(), [&] {
        for (const auto& [table, rowid, key] : found) {
            Statement(database.get(), fmt::format("DELETE FROM {} WHERE rowid = ?", table)).Run(rowid);
        }
    });
    Compact(database.get());
}

void SqlitePreferences::MendRows() {
    const Rows rows = ReadRows(database.get(), kTables[0]);
    const Rows copies = ReadRows(database.get(), kTables[1]);
    for (const Rows* table : {&rows, &copies}) {
        for (const auto& [key, row] : *table) {
            // A sound row's serial is one that we wrote, and no file lives for 2^62 commits.
            const auto* rowSerial = std::get_if<std::int64_t>(&row.serial);
            if (SealOf(row) == Seal::Holds && *rowSerial < kLastSerial) serial = std::max(serial, *rowSerial + 1);
        }
    }

    const DamagedKeys damagedKeys([&rows](const std::string& key) { return rows.contains(key); }, copies);
    Changes changes;
    bool upgraded = false;
    struct Damage {
        std::string key;
        Value value;
        std::string what;
    };
    std::vector<Damage> damaged;
    for (const auto& [key, row] : rows) {
        const auto copy = copies.find(key);
        const bool copyHolds = copy != copies.end() && SealOf(copy->second) == Seal::Holds;
        switch (SealOf(row)) {
            case Seal::Missing:
                // A row from before the copies, or one written by other means: it is read as it is.
                upgraded = true;
                changes[key] = ToValue(row.value);
                break;
            case Seal::Holds:
                if (!copyHolds || copy->second != row) {
                    Engine::Log::Warning("[Prefs] The copy of {} was damaged or lost, and is written again", key);
                    changes[key] = ToValue(row.value);
                }
                break;
            case Seal::Broken:
                if (copyHolds) {
                    changes[key] = ToValue(copy->second.value);
                    if (copy->second.value == row.value) {
                        Engine::Log::Warning("[Prefs] The row of {} was damaged, and its copy holds the same value",
                                             key);
                    } else {
                        damaged.push_back({key, ToValue(row.value), "is damaged, and is read from its copy"});
                    }
                } else if (copy == copies.end() && damagedKeys.IsLostRow(row)) {
                    // Its copy, under the key that it should have, comes back below.
                    Engine::Log::Warning("[Prefs] The key of a row was damaged into {}, and the row is dropped", key);
                    changes[key] = std::nullopt;
                } else {
                    Engine::Log::Error("[Prefs] {} is damaged, and its copy is damaged or lost: it is read as it is",
                                       key);
                }
                break;
        }
    }
    for (const auto& [key, copy] : copies) {
        if (!rows.contains(key) && SealOf(copy) == Seal::Holds) {
            Engine::Log::Warning("[Prefs] The row of {} was lost, and is read from its copy", key);
            changes[key] = ToValue(copy.value);
        }
    }
    // Last, so that the name of a kept value is free of every other change. A value kept already is not kept twice.
    for (const auto& [key, value, what] : damaged) {
        const Value& kept = value;
        const std::string aside = Engine::Strings::DamagedCopyName(key, [&](const std::string& name) {
            if (const auto change = changes.find(name); change != changes.end()) return change->second != kept;
            const auto row = rows.find(name);
            return row != rows.end() && ToValue(row->second.value) != kept;
        });
        Engine::Log::Warning("[Prefs] {} {}; the damaged value is kept under {}", key, what, aside);
        changes[aside] = value;
    }
    if (!changes.empty()) Commit(changes);
    if (upgraded) Compact(database.get());
}

Engine::PreferenceStore::Values SqlitePreferences::Load() {
    Values values;
    for (Statement rows(database.get(), fmt::format("SELECT key, value FROM {}", kTables[0])); rows.NextRow();) {
        values.emplace(rows.Text(0), ToValue(rows.Cell(1)));
    }
    return values;
}

void SqlitePreferences::Commit(const Changes& changes) {
    Store(changes, {});
}

void SqlitePreferences::Store(const Changes& changes, std::span<const StoredRow> asTheyAre) {
    if (!writers) writers = std::make_unique<Writers>(database.get());
    InTransaction(database.get(), [&] {
        for (const auto& [key, value] : changes) {
            if (!value) {
                for (auto& [store, remove] : writers->tables) remove.Run(key);
                continue;
            }
            const StoredCell cell = ToCell(*value);
            const std::int64_t checksum = Checksum(key, cell, serial);
            for (auto& [store, remove] : writers->tables) store.Run(key, cell, serial, checksum);
        }
        for (const StoredRow& row : asTheyAre) {
            for (auto& [store, remove] : writers->tables) store.Run(row.key, row.value, row.serial, row.checksum);
        }
    });
    ++serial;
}

void SqlitePreferences::Settle() {
    Statement checkpoint(database.get(), "PRAGMA wal_checkpoint(TRUNCATE)");
    if (checkpoint.NextRow() && checkpoint.Integer(0) != 0) {
        Engine::Log::Warning("[Prefs] The log could not be folded into the file while it was in use");
    }
}

}  // namespace Host
