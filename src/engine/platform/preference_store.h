#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;
    /// No value removes the key.
    using Changes = std::map<std::string, std::optional<Value>>;

    virtual ~PreferenceStore() = default;

    virtual Values Load() = 0;
    /// Stores all of the changes, or none and throws.
    virtual void Commit(const Changes& changes) = 0;
};

}  // namespace Engine
