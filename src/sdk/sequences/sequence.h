#pragma once

#include <any>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "engine/scene/routine.h"
#include "sdk/core/exceptions.h"
#include "sdk/sequences/steps.h"

namespace Vantor {

class SequenceException : public VSdkException {
public:
    using VSdkException::VSdkException;
};

class SequenceCancelException : public SequenceException {
public:
    explicit SequenceCancelException(const std::string& message = "Sequence stopped on request")
        : SequenceException(message) {}
};

/// A step source that sees nested sources and engine waits through before its own body goes on, and hands whatever a
/// step throws to `OnException`. Main thread only.
class Sequence : public IStepSource {
public:
    Sequence() = default;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    bool MoveNext() override;
    /// The last value of the body itself; nested sources do not change it.
    const std::any& Current() const override { return current; }

    std::exception_ptr Exception() const { return exception; }
    bool Failed() const { return exception != nullptr; }
    bool Done() const { return Failed() || (started && enumerators.empty()); }

    void Cancel();
    /// Lets a sequence that was stopped go on with its next step; false when it was not stopped.
    bool TryContinue();
    /// The next step begins a fresh body.
    void Reset();
    /// Yields until this sequence is done, without stepping it.
    Steps Wait() const;

    bool operator==(const Sequence& other) const { return this == &other; }

protected:
    /// The body.
    virtual Steps Enumerator() = 0;
    /// Stops the sequence as cancelled, and logs the cause.
    virtual void OnException(const std::exception_ptr& failure);

private:
    void StepInnermost();

    /// The innermost is last.
    std::vector<Steps> enumerators;
    bool started = false;
    std::any current;
    std::exception_ptr exception;
};

namespace Internal {
/// Of a string or a number; throws on anything else.
std::string TextOf(const std::any& value);
}  // namespace Internal

/// A sequence whose body yields numbers or texts.
template <class T>
class SequenceOf : public Sequence {
public:
    /// `Current` as a `T`. Throws the failure of a sequence that has one.
    T Value() const {
        if (Failed()) std::rethrow_exception(Exception());
        if (!Current().has_value()) return T();
        if constexpr (std::is_same_v<T, std::any>) {
            return Current();
        } else if constexpr (std::is_same_v<T, std::string>) {
            return Internal::TextOf(Current());
        } else {
            return Engine::Strings::Parse<T>(Internal::TextOf(Current())).value();
        }
    }

    void Dispose() { Reset(); }
};

/// Makes a sequence of any step source. With a handler it does not stop at a failure: the source that threw is
/// abandoned, and the one around it goes on.
template <class T>
class SeqWrap : public SequenceOf<T> {
public:
    using Handler = std::function<void(const std::exception_ptr&)>;

    explicit SeqWrap(Steps enumerator, Handler ifDropOut = {})
        : enumerator(std::move(enumerator)), ifDropOut(std::move(ifDropOut)) {}

protected:
    Steps Enumerator() override { return enumerator; }
    void OnException(const std::exception_ptr& failure) override {
        ifDropOut ? ifDropOut(failure) : Sequence::OnException(failure);
    }

private:
    Steps enumerator;
    Handler ifDropOut;
};

using SequenceWrap = SeqWrap<std::any>;

/// Runs a step source on a component: one step at once, then one in every frame.
Engine::Routine StepEachFrame(Steps steps);

}  // namespace Vantor
