/*
 * Reads, writes and fingerprints files, and splits and parses the text in them. File errors are
 * thrown as `SourceError` with the path. Fingerprints chain one hash into the next, which makes
 * the sorted file order matter.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "bake/core/source_error.h"

namespace Bake {

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "", "can't be read");
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

Json ReadJson(const Path& file) {
    return Blaming(file, "malformed JSON", [&] { return Json::parse(ReadFile(file)); });
}

void WriteFile(const Path& file, std::string_view content) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // The flush brings a write error, such as a full disk, to light before the check below. Left
    // to the destructor, it would go unnoticed.
    stream << content << std::flush;
    if (!stream) throw SourceError(file, "", "can't be written");
}

void WriteJson(const Path& file, const Json& json) {
    WriteFile(file, json.dump(1) + "\n");
}

std::vector<Path> FilesIn(const Path& folder) {
    std::vector<Path> files;
    // The iterator would throw for a folder that does not exist.
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // The file system lists entries in no fixed order, and `Fingerprint` depends on the order.
    std::ranges::sort(files);
    return files;
}

// FNV-1a: the same on every machine, which std::hash does not promise.
std::uint64_t Hash(std::string_view bytes, std::uint64_t seed) {
    // Seed 0 leaves the usual start value; an earlier hash as the seed chains the two.
    std::uint64_t hash = seed ^ 0xcbf29ce484222325;
    // The byte must be unsigned, or values above 127 could be sign-extended and change the upper
    // bits. The product wraps at 64 bits by design.
    for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3;
    return hash;
}

std::uint64_t Fingerprint(const std::vector<Path>& inputs, std::uint64_t seed) {
    for (const auto& input : inputs) {
        for (const auto& file : std::filesystem::is_regular_file(input) ? std::vector{input} : FilesIn(input)) {
            // Only the last folder and the file's name count: `/a/maps/park/map.json` gives
            // `park/map.json`, wherever the tree lies.
            const Path name = file.parent_path().filename() / file.filename();
            seed = Hash(ReadFile(file), Hash(name.generic_string(), seed));
        }
    }
    return seed;
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> words;
    for (auto start = text.find_first_not_of(separators); start != text.npos;) {
        auto end = text.find_first_of(separators, start);
        // At the last word `end` is `npos`; `substr` cuts the length to what is left, and the next
        // search finds nothing and ends the loop. " a  b" gives "a" and "b".
        words.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

float ParseNumber(std::string_view word) {
    float number = 0;
    const char* end = word.data() + word.size();
    auto result = std::from_chars(word.data(), end, number);
    // `from_chars` stops at the first character it can't use, so "12px" reads as 12 and only the
    // end pointer gives it away. It also accepts "inf" and "nan", which the last test turns down.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) {
        throw std::invalid_argument("'" + std::string(word) + "' is not a number");
    }
    return number;
}

}  // namespace Bake
