#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// prefs.db as SQLite holds it, read and written beside the game's own store: values of any type and width, and a
/// damaged file read as far as it goes.
namespace Soak::Rows {

/// Null, an integer, a real or a text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Table = std::map<std::string, Value>;

constexpr auto kMain = "prefs";
/// The second copy of every row, in a file that keeps two, each stamped with its serial and checksum.
constexpr auto kCopy = "prefs_copy";

/// Which rows a change reaches. A change to a stamped row leaves its stamp as it was, so that the stamp no longer
/// holds.
enum class Where {
    Main,
    Copy,
    Both,
    /// The main row, unstamped as a row from before the copies, and without its copy.
    Unstamped,
};

/// Every row of the table that a scan reads, up to the first that it cannot. The file is neither changed nor locked.
Table Read(const std::filesystem::path& file, std::string_view table = kMain);
/// Stores the value, or with none removes the key.
void Write(const std::filesystem::path& file, const std::string& key, const std::optional<Value>& value,
           Where where = Where::Unstamped);
/// Adds one to the serial or the checksum of the key's stamped rows.
void Restamp(const std::filesystem::path& file, const std::string& key, std::string_view column, Where where);

bool HasCopies(const std::filesystem::path& file);
/// The first page of each table that holds rows, by name.
std::map<std::string, std::uint32_t> TableRoots(const std::filesystem::path& file);
/// Where the key's index begins in the file, and how long its first page is.
std::pair<std::size_t, std::size_t> IndexPage(const std::filesystem::path& file);
/// Whether SQLite finds nothing wrong with the file: its integrity check holds and it ends where a page ends.
bool ReadsWhole(const std::filesystem::path& file);

std::string Describe(const Value& value);

}  // namespace Soak::Rows
