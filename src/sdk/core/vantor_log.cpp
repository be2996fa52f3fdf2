/*
 * Writes the SDK's coloured log lines and unfolds a failure into its causes: the exception
 * overload calls itself until it reaches a plain message, which the text overload writes.
 */
#include "sdk/core/vantor_log.h"

#include "engine/core/strings.h"
#include "sdk/core/exceptions.h"

namespace Vantor::Internal {
namespace {

#ifdef VANTOR_LOG_DEBUG
constexpr bool kEnabled = true;
#else
constexpr bool kEnabled = false;
#endif

/// Lines quote what servers send. The longest record of our own still fits.
constexpr std::size_t kMaxLineLength = 6000;

}  // namespace

void WriteLog(Engine::Log::Level level, std::string_view color, std::string_view text) {
    // Without `VANTOR_LOG_DEBUG` nothing is written, errors included.
    if (!kEnabled) return;
    // Only the text is cut, so the closing tag always survives.
    Engine::Log::Write(level,
                       fmt::format("<color={0}> {1} </color>", color, Engine::Strings::Cut(text, kMaxLineLength)));
}

void WriteLog(Engine::Log::Level level, std::string_view color, const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const AggregateException& aggregate) {
        for (const auto& inner : aggregate.inner) WriteLog(level, color, inner);
    } catch (const std::nested_exception& wrapper) {
        // A wrapper with a cause is replaced by that cause, and its own message is not logged.
        if (wrapper.nested_ptr()) return WriteLog(level, color, wrapper.nested_ptr());
        WriteLog(level, color, MessageOf(failure));
    } catch (...) {
        WriteLog(level, color, MessageOf(failure));
    }
}

}  // namespace Vantor::Internal
