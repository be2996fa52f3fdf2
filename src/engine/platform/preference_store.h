#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace Engine {

class PreferenceStore {
public:
    /// Integers at their full width. A stored NULL is kept, so that a document that became one can be told from
    /// one that is missing.
    using Value = std::variant<std::monostate, std::int64_t, float, std::string>;
    using Values = std::map<std::string, Value>;
    /// No value removes the key.
    using Changes = std::map<std::string, std::optional<Value>>;

    virtual ~PreferenceStore() = default;

    virtual Values Load() = 0;
    /// Stores all of the changes, or none and throws.
    virtual void Commit(const Changes& changes) = 0;
    /// The game has gone to the background, where it may be killed without a word: what was committed is made as
    /// safe as it can be, at whatever cost to this call.
    virtual void Settle() {}
};

}  // namespace Engine
