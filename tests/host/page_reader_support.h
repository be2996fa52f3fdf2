#pragma once

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "host/storage/page_reader.h"

/// What the tests of the page reader share: a file written through SQLite, and the records read of it compared.
namespace Host::PageTests {

inline constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

/// The records of `wanted` that `read` lacks, by page and row; a record wanted twice must be read twice.
inline std::vector<std::string> Lacking(std::vector<LeafRecord> wanted, std::vector<LeafRecord> read) {
    const auto inOrder = [](const LeafRecord& a, const LeafRecord& b) {
        return std::tie(a.page, a.rowid, a.columns) < std::tie(b.page, b.rowid, b.columns);
    };
    std::sort(wanted.begin(), wanted.end(), inOrder);
    std::sort(read.begin(), read.end(), inOrder);
    std::vector<LeafRecord> lacking;
    std::set_difference(wanted.begin(), wanted.end(), read.begin(), read.end(), std::back_inserter(lacking), inOrder);
    std::vector<std::string> names;
    for (const LeafRecord& record : lacking) names.push_back(fmt::format("page {} row {}", record.page, record.rowid));
    return names;
}

/// `value` in the file's order of bytes.
inline std::string BigEndian(std::uint32_t value, int bytes) {
    std::string written;
    for (int byte = bytes - 1; byte >= 0; --byte) written += static_cast<char>(value >> 8 * byte);
    return written;
}

/// `value` as a variable-length integer.
inline std::string Varint(std::uint64_t value) {
    std::string written(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0) written.insert(written.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    return written;
}

class Database {
public:
    explicit Database(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &database); }
    ~Database() { sqlite3_close(database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void Run(const std::string& sql) const {
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    /// Leaves these bytes at the end of every page unused; for a file that has no table yet.
    void Reserve(int bytes) const {
        EXPECT_EQ(sqlite3_file_control(database, "main", SQLITE_FCNTL_RESERVE_BYTES, &bytes), SQLITE_OK);
    }

    /// Runs `sql` once for each row of `rows`, its cells bound in order.
    void Insert(const char* sql, const std::vector<std::vector<StoredCell>>& rows) const {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr), SQLITE_OK);
        for (const std::vector<StoredCell>& row : rows) {
            sqlite3_reset(statement);
            for (int index = 1; const StoredCell& cell : row) Bind(statement, index++, cell);
            EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
        }
        sqlite3_finalize(statement);
    }

    /// Every row of the query, each cell as SQLite gives it.
    std::vector<std::vector<StoredCell>> Select(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(database, sql.c_str(), -1, &statement, nullptr), SQLITE_OK) << sql;
        std::vector<std::vector<StoredCell>> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<StoredCell>& row = rows.emplace_back();
            for (int column = 0; column < sqlite3_column_count(statement); ++column) {
                row.push_back(Cell(statement, column));
            }
        }
        sqlite3_finalize(statement);
        return rows;
    }

private:
    static void Bind(sqlite3_stmt* statement, int index, const StoredCell& cell) {
        if (const auto* number = std::get_if<std::int64_t>(&cell)) sqlite3_bind_int64(statement, index, *number);
        if (const auto* real = std::get_if<double>(&cell)) sqlite3_bind_double(statement, index, *real);
        if (const auto* text = std::get_if<std::string>(&cell)) {
            sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
        }
    }

    static StoredCell Cell(sqlite3_stmt* statement, int column) {
        switch (sqlite3_column_type(statement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
            case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
            }
            default: return std::monostate{};
        }
    }

    sqlite3* database = nullptr;
};

inline std::int64_t Integer(const StoredCell& cell) {
    return std::get<std::int64_t>(cell);
}

}  // namespace Host::PageTests
