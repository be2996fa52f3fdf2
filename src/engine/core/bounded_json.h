#pragma once

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/json.h"

namespace Engine {

/// What a JSON text read from disk may hold, far more than the game writes. Copying, writing and comparing a value
/// recurse once for each level, so the depth leaves room for them on a small stack; each member that an ordered object
/// takes is looked for among the ones before it.
struct JsonLimits {
    int depth = 256;
    std::size_t members = 4096;
    std::size_t bytes = 64 << 20;
};

/// A text that is no JSON, or that goes past the limits.
class UnreadableJson : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `text` as `J` (an ordered `Json` or a plain `nlohmann::json`). The limits are checked while parsing: nothing
/// past them is built. Throws `UnreadableJson`.
template <class J = Json>
J ReadJson(std::string_view text, JsonLimits limits = {});

/// The same, giving nothing for an unreadable text, and why in `problem`.
template <class J = Json>
std::optional<J> TryReadJson(std::string_view text, std::string& problem, JsonLimits limits = {});

}  // namespace Engine
