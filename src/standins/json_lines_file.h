#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>

#include "engine/core/json.h"

namespace StandIns {

/// "analytics/NAME.jsonl" in the data folder: one JSON value a line. A full file becomes "NAME.old.jsonl" in place of
/// the one before it, so the two together stay under twice the cap. Any thread.
class JsonLinesFile {
public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

    explicit JsonLinesFile(std::string name, std::uintmax_t maxBytes = kDefaultMaxBytes)
        : name(std::move(name)), maxBytes(maxBytes) {}

    std::filesystem::path Path() const;
    /// Throws when the line cannot be written, or is itself longer than the cap.
    void Append(const Engine::Json& value);

private:
    std::string name;
    std::uintmax_t maxBytes;
    std::mutex mutex;
};

}  // namespace StandIns
