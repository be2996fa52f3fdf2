#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Engine {

/// Keeps members in the order in which they were written. Source files include <nlohmann/json.hpp> to use it.
using Json = nlohmann::ordered_json;

}  // namespace Engine
