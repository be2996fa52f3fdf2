#pragma once

#include <any>
#include <concepts>
#include <coroutine>
#include <cstddef>
#include <exception>
#include <memory>

namespace Vantor {

/// Yields values, one step at a time.
class IStepSource {
public:
    virtual ~IStepSource() = default;

    /// Takes one step; false when there was none left. A source that has thrown has ended.
    virtual bool MoveNext() = 0;
    virtual const std::any& Current() const = 0;
};

/// A shared handle to a step source, and what a function returns to be one. Such a function yields `nullptr` to let a
/// step pass, another source or an `Engine::Wait` for its sequence to see through first, or any other value.
class Steps {
public:
    struct promise_type;

    /// A source without steps.
    Steps() = default;
    template <std::derived_from<IStepSource> Source>
    Steps(std::shared_ptr<Source> source) : source(std::move(source)) {}

    IStepSource* Source() const { return source.get(); }
    bool MoveNext() const { return source && source->MoveNext(); }

private:
    std::shared_ptr<IStepSource> source;
};

struct Steps::promise_type {
    std::any current;
    std::exception_ptr failure;

    /// Without it, the function's own arguments would initialise the fields above.
    promise_type() {}

    template <class Value>
    std::suspend_always yield_value(const Value& value) {
        if constexpr (std::is_null_pointer_v<Value>) {
            current.reset();
        } else if constexpr (std::is_convertible_v<Value, Steps>) {
            current = Steps(value);
        } else {
            current = value;
        }
        return {};
    }

    Steps get_return_object();
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
};

}  // namespace Vantor
