#include "sdk/sequences/sequence.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "sdk/core/vantor_log.h"
#include "sdk/sequences/wait_sequences.h"

namespace Vantor {
namespace {

template <class Type, class... Others>
std::string FormatFirstMatch(const std::any& value) {
    if (const auto* held = std::any_cast<Type>(&value)) return fmt::to_string(*held);
    if constexpr (sizeof...(Others) > 0) return FormatFirstMatch<Others...>(value);
    throw SequenceException("The current value is neither a text nor a number");
}

}  // namespace

bool Sequence::MoveNext() {
    if (Done()) return false;
    try {
        if (!std::exchange(started, true)) enumerators.push_back(Enumerator());
        StepInnermost();
    } catch (...) {
        OnException(std::current_exception());
    }
    return true;
}

void Sequence::StepInnermost() {
    const Steps innermost = enumerators.back();
    if (!innermost.MoveNext()) {
        if (!enumerators.empty()) enumerators.pop_back();  // The step may have reset this sequence.
        const auto* nested = dynamic_cast<const Sequence*>(innermost.Source());
        if (nested && nested->Failed()) OnException(nested->Exception());
        return;
    }
    const std::any& value = innermost.Source()->Current();
    if (enumerators.size() == 1) current = value;
    // A nested sequence runs what it yields by itself.
    if (dynamic_cast<const Sequence*>(innermost.Source())) return;
    if (const auto* steps = std::any_cast<Steps>(&value)) {
        enumerators.push_back(*steps);
    } else if (const auto* wait = std::any_cast<Engine::Wait>(&value)) {
        enumerators.emplace_back(std::make_shared<EngineWaitSequence>(*wait));
    }
}

void Sequence::Cancel() {
    if (!Done()) OnException(std::make_exception_ptr(SequenceCancelException()));
}

bool Sequence::TryContinue() {
    if (!IsA<SequenceCancelException>(exception)) return false;
    exception = nullptr;
    return true;
}

void Sequence::Reset() {
    enumerators.clear();
    started = false;
}

Steps Sequence::Wait() const {
    while (!Done()) co_yield nullptr;
}

void Sequence::OnException(const std::exception_ptr& failure) {
    exception = std::make_exception_ptr(SequenceCancelException());
    CoreLogger::Warning("Action cancelled : " + MessageOf(failure));
}

std::string Internal::TextOf(const std::any& value) {
    return FormatFirstMatch<std::string, const char*, int, std::int64_t, float, double>(value);
}

Engine::Routine StepEachFrame(Steps steps) {
    while (steps.MoveNext()) co_await Engine::NextFrame();
}

}  // namespace Vantor
