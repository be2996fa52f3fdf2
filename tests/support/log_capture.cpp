/*
 * Redirects the log into a list that a mutex guards, because lines may come from several threads.
 * Tests count lines or take the errors they expect, and the errors left at the end fail the test.
 */
#include "support/log_capture.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace Testing {

using Engine::Log::Level;

LogCapture::LogCapture() {
    Engine::Log::Redirect([this](Level level, std::string_view text) {
        const std::scoped_lock lock(mutex);
        lines.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The handler holds `this`, so it is replaced before the lines are read without the lock and
    // then destroyed.
    Engine::Log::Redirect({});
    for (const Line& line : lines) {
        if (line.level == Level::Error) ADD_FAILURE() << "Unexpected error in the log: " << line.text;
    }
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(mutex);
    return static_cast<int>(std::ranges::count_if(lines, [text](const Line& line) { return line.Has(text); }));
}

int LogCapture::TakeErrors(std::string_view text) {
    const std::scoped_lock lock(mutex);
    // An empty text is found in every line, so the default takes all errors. Lines of other levels
    // stay.
    return static_cast<int>(
        std::erase_if(lines, [text](const Line& line) { return line.level == Level::Error && line.Has(text); }));
}

}  // namespace Testing
