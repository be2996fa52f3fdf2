/*
 * Reads and changes the rows of prefs.db through SQLite, opening the file afresh for each
 * operation, so that no connection outlives a call. Reads use an immutable read-only connection,
 * changes a read-write one. A statement that does not compile comes back null: a scan then gives
 * no rows, while a change throws. Statements must be gone before their connection, since
 * sqlite3_close refuses one that still has any, so the database is declared first and destroyed
 * last.
 */
#include "soak/rows.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>
#include <sqlite3.h>

namespace Soak::Rows {
namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Database Open(const std::filesystem::path& file, bool writable) {
    // Immutable: a reader that leaves no journal beside a file that the game is about to open.
    const std::string name = writable ? file.string() : "file:" + file.string() + "?immutable=1";
    // Without SQLITE_OPEN_CREATE a missing file is an error and not a new, empty database.
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
    // SQLite can hand back a connection even when opening fails, so it gets its owner before the
    // result is looked at, and the throw closes it too.
    Database database(opened, sqlite3_close);
    if (result != SQLITE_OK) throw std::runtime_error(fmt::format("Can't open {}: {}", name, sqlite3_errstr(result)));
    return database;
}

/// Null where the statement does not compile, as on a file that is not a database any more.
Statement Prepare(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return {statement, sqlite3_finalize};
}

Value ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return std::monostate();
        case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: {
            // Texts and blobs both end here. The text is asked for before its length, since
            // conversion to UTF-8 may change the byte count; the explicit length keeps zero bytes
            // inside it.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            return std::string(text, sqlite3_column_bytes(statement, column));
        }
    }
}

void Bind(sqlite3_stmt* statement, int index, const Value& value) {
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) sqlite3_bind_null(statement, index);
            if constexpr (std::is_same_v<Held, std::int64_t>) sqlite3_bind_int64(statement, index, held);
            if constexpr (std::is_same_v<Held, double>) sqlite3_bind_double(statement, index, held);
            if constexpr (std::is_same_v<Held, std::string>)
                sqlite3_bind_text64(statement, index, held.data(), held.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        },
        value);
}

std::vector<std::string_view> TablesAt(Where where) {
    switch (where) {
        case Where::Main: return {kMain};
        case Where::Copy: return {kCopy};
        // Unstamped lands here with Both: Write handles it before asking, but Restamp would reach
        // both tables with it.
        default: return {kMain, kCopy};
    }
}

/// Runs a change with its key and value, where the statement names them.
void Change(sqlite3* database, const std::string& sql, const std::string& key, const std::optional<Value>& value) {
    const Statement change = Prepare(database, sql.c_str());
    if (!change) throw std::runtime_error(fmt::format("Can't change {}: {}", key, sqlite3_errmsg(database)));
    const int keyAt = sqlite3_bind_parameter_index(change.get(), ":key");
    sqlite3_bind_text64(change.get(), keyAt, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    // No value differs from a null one: with none nothing is bound, as for a deletion, while a
    // held monostate binds NULL.
    if (value) Bind(change.get(), sqlite3_bind_parameter_index(change.get(), ":value"), *value);
    // A change that matches no row also ends in SQLITE_DONE, so an absent key passes without an
    // error. Each statement commits by itself, so a throw at the second table leaves the first
    // changed.
    if (sqlite3_step(change.get()) != SQLITE_DONE)
        throw std::runtime_error(fmt::format("Can't change {}: {}", key, sqlite3_errmsg(database)));
}

bool HasTable(sqlite3* database, std::string_view table) {
    const Statement find = Prepare(database, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    sqlite3_bind_text64(find.get(), 1, table.data(), table.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    // Where the schema can't be read the step gives an error code, and the answer is false, as for
    // an absent table.
    return sqlite3_step(find.get()) == SQLITE_ROW;
}

std::int64_t PageBytes(sqlite3* database) {
    const Statement size = Prepare(database, "PRAGMA page_size");
    if (!size || sqlite3_step(size.get()) != SQLITE_ROW) throw std::runtime_error("prefs.db has no page size");
    return sqlite3_column_int64(size.get(), 0);
}

}  // namespace

Table Read(const std::filesystem::path& file, std::string_view table) {
    Table rows;
    const Database database = Open(file, false);
    // Through the table itself, so that a damaged index hides nothing.
    const Statement scan = Prepare(database.get(), fmt::format("SELECT key, value FROM {} NOT INDEXED", table).c_str());
    // The end of the table and a damaged page both end the loop, so the result alone does not tell
    // a partial read from a full one.
    while (scan && sqlite3_step(scan.get()) == SQLITE_ROW) {
        // On a key that is null or a number, std::get below would throw.
        if (sqlite3_column_type(scan.get(), 0) != SQLITE_TEXT) continue;
        const auto key = std::get<std::string>(ColumnValue(scan.get(), 0));
        rows.emplace(key, ColumnValue(scan.get(), 1));
    }
    return rows;
}

void Write(const std::filesystem::path& file, const std::string& key, const std::optional<Value>& value, Where where) {
    const Database database = Open(file, true);
    if (where == Where::Unstamped) {
        // The insert names only key and value, so the new row's other columns get their defaults.
        // The updates further down set value alone, and add nothing for an absent key.
        Change(database.get(),
               value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(:key, :value)"
                     : "DELETE FROM prefs WHERE key = :key",
               key, value);
        // Without the second table this DELETE would not compile, and Change would throw.
        if (HasTable(database.get(), kCopy)) Change(database.get(), "DELETE FROM prefs_copy WHERE key = :key", key, {});
        return;
    }
    for (const std::string_view table : TablesAt(where)) {
        Change(database.get(),
               value ? fmt::format("UPDATE {} SET value = :value WHERE key = :key", table)
                     : fmt::format("DELETE FROM {} WHERE key = :key", table),
               key, value);
    }
}

void Restamp(const std::filesystem::path& file, const std::string& key, std::string_view column, Where where) {
    const Database database = Open(file, true);
    // SQL parameters can't stand for table or column names, so these go into the text. A serial of
    // 7 becomes 8, and value stays.
    for (const std::string_view table : TablesAt(where))
        Change(database.get(), fmt::format("UPDATE {0} SET {1} = {1} + 1 WHERE key = :key", table, column), key, {});
}

bool HasCopies(const std::filesystem::path& file) {
    return HasTable(Open(file, false).get(), kCopy);
}

std::map<std::string, std::uint32_t> TableRoots(const std::filesystem::path& file) {
    const Database database = Open(file, false);
    const Statement roots = Prepare(database.get(), "SELECT name, rootpage FROM sqlite_master WHERE type = 'table'");
    std::map<std::string, std::uint32_t> found;
    // The schema table does not list itself, so its root, page 1, is not among these.
    while (roots && sqlite3_step(roots.get()) == SQLITE_ROW) {
        found.emplace(reinterpret_cast<const char*>(sqlite3_column_text(roots.get(), 0)),
                      static_cast<std::uint32_t>(sqlite3_column_int64(roots.get(), 1)));
    }
    return found;
}

bool ReadsWhole(const std::filesystem::path& file) {
    const Database database = Open(file, false);
    const Statement check = Prepare(database.get(), "PRAGMA integrity_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return false;
    if (std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0))) != "ok") return false;
    // Catches a tail shorter than a page: ten pages of 4096 bytes and 100 bytes more make 41060,
    // which leaves 100.
    return std::filesystem::file_size(file) % PageBytes(database.get()) == 0;
}

std::pair<std::size_t, std::size_t> IndexPage(const std::filesystem::path& file) {
    const Database database = Open(file, false);
    const Statement root = Prepare(database.get(), "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
    if (!root || sqlite3_step(root.get()) != SQLITE_ROW) throw std::runtime_error("prefs.db has no index");
    const auto pageBytes = static_cast<std::size_t>(PageBytes(database.get()));
    // Root pages count from 1: root 5 with pages of 4096 bytes begins at 4 * 4096 = 16384.
    return {(sqlite3_column_int64(root.get(), 0) - 1) * pageBytes, pageBytes};
}

std::string Describe(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "NULL";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                // The quotes tell the text '5' from the integer 5. Long texts that differ only
                // after the cut look alike.
                return fmt::format("'{:.600}'", held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace Soak::Rows
