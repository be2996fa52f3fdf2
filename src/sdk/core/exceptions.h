/*
 * Defines the SDK's exception types and two helpers that look inside a `std::exception_ptr` by
 * rethrowing it, since the pointer itself gives no access to what it holds.
 */
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantor {

class VSdkException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Several failures as one. The log gives each a line of its own.
class AggregateException : public VSdkException {
public:
    explicit AggregateException(std::vector<std::exception_ptr> inner)
        : VSdkException("One or more errors occurred"), inner(std::move(inner)) {}

    std::vector<std::exception_ptr> inner;
};

// `failure` must not be null.
inline std::string MessageOf(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown error";
    }
}

// Derived types match too: an `AggregateException` is also a `VSdkException`. A null pointer is of
// no kind.
template <class Kind>
bool IsA(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
        return false;
    } catch (const Kind&) {
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace Vantor
