#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Mosaiq {

/// A document is not what its reader expects.
class BadDocument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads the members of one JSON object, and takes no value of another type in their place.
/// Whatever is wrong throws a `BadDocument` that says where.
class JsonReader {
public:
    explicit JsonReader(const Engine::Json& object, std::string path = {});

    /// Present, and not null.
    bool Has(const std::string& name) const;
    bool IsNull(const std::string& name) const;

    /// For booleans, numbers, texts, dates and items, and for lists of numbers and of items.
    template <class T>
    T Get(const std::string& name) const;
    template <class T>
    void Read(const std::string& name, T& field) const {
        field = Get<T>(name);
    }
    template <class T>
    void ReadIfPresent(const std::string& name, T& field) const {
        if (Has(name)) Read(name, field);
    }

    JsonReader Object(const std::string& name) const;
    std::vector<JsonReader> Objects(const std::string& name) const;

    /// `problem` continues a sentence about the member: "is empty".
    [[noreturn]] void Reject(const std::string& name, const std::string& problem) const;

private:
    const Engine::Json& Member(const std::string& name) const;
    std::string PathOf(const std::string& name) const;

    const Engine::Json* object;
    std::string path;
};

}  // namespace Mosaiq
