#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace Mosaiq {

/// Fills one JSON object, member by member. A writer of an inner object must be done before the next member is added.
class JsonWriter {
public:
    explicit JsonWriter(Engine::Json& object) : object(&object) {}

    /// For booleans, numbers, dates, lists of integers and `nullptr`.
    template <class T>
    void Write(const std::string& name, const T& value) const;

    JsonWriter Object(const std::string& name) const;
    std::vector<JsonWriter> Objects(const std::string& name, std::size_t count) const;

private:
    Engine::Json* object;
};

}  // namespace Mosaiq
