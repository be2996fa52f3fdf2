#include "host/storage/sqlite_statement.h"

#include <fmt/format.h>

#include "engine/core/strings.h"

namespace Host {

void Check(sqlite3* database, int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // A damaged schema's names come into the message, and a hostile file's may be of any length.
    const std::string message = fmt::format("prefs.db: {}", Engine::Strings::Cut(sqlite3_errmsg(database), 240));
    // Our statements are fixed, so a plain error means that the table is not ours.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR) throw DamagedFile(message);
    throw std::runtime_error(message);
}

void Execute(sqlite3* database, const std::string& sql) {
    Check(database, sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr));
}

Statement::Statement(sqlite3* database, const std::string& sql) : database(database) {
    Check(database, sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr));
}

bool Statement::NextRow() {
    const int result = sqlite3_step(statement);
    Check(database, result);
    return result == SQLITE_ROW;
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

StoredCell Statement::Cell(int column) const {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_INTEGER: return Integer(column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_NULL: return std::monostate{};
        default: return Text(column);
    }
}

TextHandle::TextHandle(sqlite3* database, std::string table, std::string column)
    : database(database), table(std::move(table)), column(std::move(column)) {}

std::size_t TextHandle::Seek(std::int64_t rowid) {
    // Moving an open handle is much cheaper than opening one, which compiles a statement.
    if (!blob || sqlite3_blob_reopen(blob, rowid) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        blob = nullptr;
        Check(database, sqlite3_blob_open(database, "main", table.c_str(), column.c_str(), rowid, 0, &blob));
    }
    return sqlite3_blob_bytes(blob);
}

void TextHandle::Read(std::size_t offset, std::span<char> bytes) const {
    Check(database, sqlite3_blob_read(blob, bytes.data(), static_cast<int>(bytes.size()), static_cast<int>(offset)));
}

}  // namespace Host
