#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Bake {

using Path = std::filesystem::path;
using Json = nlohmann::json;

std::string ReadFile(const Path& file);
Json ReadJson(const Path& file);

/// Both create the folders that are missing.
void WriteFile(const Path& file, std::string_view content);
void WriteJson(const Path& file, const Json& json);

/// Every file below `folder`, sorted; none when the folder does not exist.
std::vector<Path> FilesIn(const Path& folder);

std::uint64_t Hash(std::string_view bytes, std::uint64_t seed = 0);

/// A hash of the names and contents of files and folders that does not depend on where they lie or on their dates.
std::uint64_t Fingerprint(const std::vector<Path>& inputs, std::uint64_t seed = 0);

/// The parts of `text` between separators, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws unless all of `word` is a finite number.
float ParseNumber(std::string_view word);

}  // namespace Bake
