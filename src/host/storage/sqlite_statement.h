#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include <sqlite3.h>

#include "host/storage/stored_row.h"

namespace Host {

/// prefs.db can't be read as ours: its bytes, its header or its schema are damaged.
struct DamagedFile : std::runtime_error {
    using runtime_error::runtime_error;
};

/// Throws for a result that is not a success: DamagedFile when it tells of damage, else a plain error.
void Check(sqlite3* database, int result);
void Execute(sqlite3* database, const std::string& sql);

class Statement {
public:
    Statement(sqlite3* database, const std::string& sql);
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

    bool NextRow();

    std::string Text(int column) const;
    std::int64_t Integer(int column) const { return sqlite3_column_int64(statement, column); }
    /// A blob, which we never write, reads as the text of its bytes.
    StoredCell Cell(int column) const;

private:
    int Bind(int index, std::monostate) { return sqlite3_bind_null(statement, index); }
    int Bind(int index, std::int64_t value) { return sqlite3_bind_int64(statement, index, value); }
    int Bind(int index, double value) { return sqlite3_bind_double(statement, index, value); }
    int Bind(int index, const std::string& text) {
        return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    int Bind(int index, const StoredCell& cell) {
        return std::visit([&](const auto& value) { return Bind(index, value); }, cell);
    }

    sqlite3* database;
    sqlite3_stmt* statement = nullptr;
};

/// The texts of one column, row after row, read a piece at a time rather than loaded whole.
class TextHandle {
public:
    TextHandle(sqlite3* database, std::string table, std::string column);
    ~TextHandle() { sqlite3_blob_close(blob); }
    TextHandle(const TextHandle&) = delete;
    TextHandle& operator=(const TextHandle&) = delete;

    /// Points at the text of this row, which must be one, and tells its length in bytes.
    std::size_t Seek(std::int64_t rowid);
    void Read(std::size_t offset, std::span<char> bytes) const;

private:
    sqlite3* database;
    std::string table;
    std::string column;
    sqlite3_blob* blob = nullptr;
};

}  // namespace Host
