#pragma once

#include <exception>
#include <string_view>

#include "engine/core/log.h"
#include "sdk/core/v_singleton.h"

namespace Vantor {
namespace Internal {

void WriteLog(Engine::Log::Level level, std::string_view color, std::string_view text);
/// Logs the causes inside an aggregate or a nested exception in its place.
void WriteLog(Engine::Log::Level level, std::string_view color, const std::exception_ptr& failure);

}  // namespace Internal

/// The log of one area of the SDK, whose colour is `T::GetColor()`. Any thread.
template <class T>
class VantorLog : public VSingleton<T> {
public:
    static void Info(std::string_view text) { Write(Engine::Log::Level::Info, text); }
    static void Warning(std::string_view text) { Write(Engine::Log::Level::Warning, text); }
    static void Warning(const std::exception_ptr& failure) { Write(Engine::Log::Level::Warning, failure); }
    static void Error(std::string_view text) { Write(Engine::Log::Level::Error, text); }
    static void Error(const std::exception_ptr& failure) { Write(Engine::Log::Level::Error, failure); }

    /// Runs `function`; what it throws ends here, as an error line.
    template <class Function>
    static void Guarded(Function&& function) {
        try {
            function();
        } catch (...) {
            Error(std::current_exception());
        }
    }

private:
    template <class What>
    static void Write(Engine::Log::Level level, const What& what) {
        Internal::WriteLog(level, T::GetColor(), what);
    }
};

struct CoreLogger : VantorLog<CoreLogger> {
    static constexpr std::string_view GetColor() { return "#ecbd77"; }
};

struct AnalyticLogger : VantorLog<AnalyticLogger> {
    static constexpr std::string_view GetColor() { return "#35adcf"; }
};

}  // namespace Vantor
