#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Bake {

/// A fault in a source file, reported as "file: entry: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const std::filesystem::path& file, const std::string& entry, const std::string& reason)
        : std::runtime_error(file.string() + ": " + (entry.empty() ? "" : entry + ": ") + reason) {}
};

/// Runs `work`, and blames whatever it throws on that entry of that file unless it already names a place.
template <class Work>
auto Blaming(const std::filesystem::path& file, const std::string& entry, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, entry, error.what());
    }
}

}  // namespace Bake
