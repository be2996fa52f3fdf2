#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/json.h"

namespace Vantor {

/// A field that a remote value may be written to.
using ConfigField = std::variant<bool*, int*, std::int64_t*, float*, double*, std::string*>;

/// Any JSON value.
class ConfigValue {
public:
    ConfigValue() = default;
    explicit ConfigValue(const Engine::Json& value);

    Engine::Json ToJson() const;
    /// A string without its quotes, "True" or "False", "" for null; all else as JSON.
    std::string ToString() const;
    /// Converts between numbers, booleans and their texts. False, with the field as it was, when that can't be done.
    bool WriteTo(ConfigField field) const;

private:
    std::string text = "null";
};

}  // namespace Vantor
