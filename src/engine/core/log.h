#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/core.h>

/// The log may be written from any thread. A single argument is written as it stands; with more, the first is a format.
namespace Engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);
/// Sends the lines to `sink`, one at a time, instead of standard error; an empty sink sends them there again.
void Redirect(Sink sink);

inline void Info(std::string_view line) {
    Write(Level::Info, line);
}
inline void Warning(std::string_view line) {
    Write(Level::Warning, line);
}
inline void Error(std::string_view line) {
    Write(Level::Error, line);
}
/// An error line that starts with "Exception: ".
void Exception(const std::exception& error);

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

}  // namespace Engine::Log

namespace Engine {

/// Runs game code on the engine's behalf: what it throws is logged and the frame goes on.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(error);
    }
}

}  // namespace Engine
