/*
 * Writes log lines to a coloured console on standard error, or to a sink set by `Redirect`. Both
 * live in one `Output` behind one mutex, so lines from several threads come out one by one.
 */
#include "engine/core/log.h"

#include <mutex>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace Engine::Log {
namespace {

/// Not in the application's registry: start-up and shut-down write to the log too.
struct Output {
    // Guards the sink and the console, whose `_st` sink does no locking of its own.
    std::mutex mutex;
    Sink sink;
    spdlog::logger console{"", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};

    Output() { console.set_pattern("%T.%e %^%l%$ %v"); }
};

Output& TheOutput() {
    static Output output;
    return output;
}

spdlog::level::level_enum ConsoleLevel(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

/// A terminal shows no rich text.
std::string WithoutColorTags(std::string_view line) {
    std::string plain(line);
    for (const std::string_view tag : {"<color=", "</color"}) {
        // Erasing closes the gap, so the search resumes at the same index: "<color=red>Hi</color>"
        // becomes "Hi</color>", then "Hi".
        for (auto start = plain.find(tag); start != std::string::npos; start = plain.find(tag, start)) {
            const auto end = plain.find('>', start);
            // A tag without its closing bracket stays in the text.
            if (end == std::string::npos) break;
            plain.erase(start, end - start + 1);
        }
    }
    return plain;
}

}  // namespace

void Write(Level level, std::string_view line) {
    Output& output = TheOutput();
    const std::scoped_lock lock(output.mutex);
    // The lock is held during the call and isn't recursive, so a sink must not write to the log
    // itself.
    if (output.sink) {
        output.sink(level, line);
    } else {
        output.console.log(ConsoleLevel(level), spdlog::string_view_t(WithoutColorTags(line)));
    }
}

void Redirect(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(sink);
}

void Exception(const std::exception& error) {
    Error("Exception: {}", error.what());
}

}  // namespace Engine::Log
