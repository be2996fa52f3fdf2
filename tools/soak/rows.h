#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

/// prefs.db as SQLite holds it, read and written beside the game's own store: values of any type and width, and a
/// damaged file read as far as it goes.
namespace Soak::Rows {

/// Null, an integer, a real or a text.
using Value = std::variant<std::monostate, std::int64_t, double, std::string>;
using Table = std::map<std::string, Value>;

/// Every row that a scan of the table reads, up to the first that it cannot. The file is neither changed nor locked.
Table Read(const std::filesystem::path& file);
/// Stores the value, or with none removes the key.
void Write(const std::filesystem::path& file, const std::string& key, const std::optional<Value>& value);
/// Where the key's index begins in the file, and how long its first page is.
std::pair<std::size_t, std::size_t> IndexPage(const std::filesystem::path& file);

std::string Describe(const Value& value);

}  // namespace Soak::Rows
