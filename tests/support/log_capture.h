#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Testing {

/// Collects the log for as long as it lives, and fails the test at its end when errors are left that nobody took.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// How many lines of any level hold this text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    /// Removes the error lines that hold this text, and tells how many there were.
    int TakeErrors(std::string_view text = {});

private:
    struct Line {
        Engine::Log::Level level;
        std::string text;

        bool Has(std::string_view part) const { return text.find(part) != std::string::npos; }
    };

    mutable std::mutex mutex;
    std::vector<Line> lines;
};

}  // namespace Testing
