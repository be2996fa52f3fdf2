#include "soak/rows.h"

#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace Soak::Rows {
namespace {

using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

Database Open(const std::filesystem::path& file, bool writable) {
    // Immutable: a reader that leaves no journal beside a file that the game is about to open.
    const std::string name = writable ? file.string() : "file:" + file.string() + "?immutable=1";
    const int flags = writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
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

}  // namespace

Table Read(const std::filesystem::path& file) {
    Table rows;
    const Database database = Open(file, false);
    // Through the table itself, so that a damaged index hides nothing.
    const Statement scan = Prepare(database.get(), "SELECT key, value FROM prefs NOT INDEXED");
    while (scan && sqlite3_step(scan.get()) == SQLITE_ROW) {
        if (sqlite3_column_type(scan.get(), 0) != SQLITE_TEXT) continue;
        const auto key = std::get<std::string>(ColumnValue(scan.get(), 0));
        rows.emplace(key, ColumnValue(scan.get(), 1));
    }
    return rows;
}

void Write(const std::filesystem::path& file, const std::string& key, const std::optional<Value>& value) {
    const Database database = Open(file, true);
    const Statement change = Prepare(database.get(), value ? "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)"
                                                           : "DELETE FROM prefs WHERE key = ?");
    if (!change) throw std::runtime_error(fmt::format("Can't change {}: {}", key, sqlite3_errmsg(database.get())));
    sqlite3_bind_text64(change.get(), 1, key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    if (value) Bind(change.get(), 2, *value);
    if (sqlite3_step(change.get()) != SQLITE_DONE)
        throw std::runtime_error(fmt::format("Can't change {}: {}", key, sqlite3_errmsg(database.get())));
}

std::pair<std::size_t, std::size_t> IndexPage(const std::filesystem::path& file) {
    const Database database = Open(file, false);
    const Statement root = Prepare(database.get(), "SELECT rootpage FROM sqlite_master WHERE type = 'index'");
    const Statement size = Prepare(database.get(), "PRAGMA page_size");
    if (!root || !size || sqlite3_step(root.get()) != SQLITE_ROW || sqlite3_step(size.get()) != SQLITE_ROW)
        throw std::runtime_error("prefs.db has no index");
    const auto pageBytes = static_cast<std::size_t>(sqlite3_column_int64(size.get(), 0));
    return {(sqlite3_column_int64(root.get(), 0) - 1) * pageBytes, pageBytes};
}

std::string Describe(const Value& value) {
    return std::visit(
        [](const auto& held) -> std::string {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::monostate>) {
                return "NULL";
            } else if constexpr (std::is_same_v<Held, std::string>) {
                return fmt::format("'{:.600}'", held);
            } else {
                return fmt::format("{}", held);
            }
        },
        value);
}

}  // namespace Soak::Rows
