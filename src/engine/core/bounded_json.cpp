#include "engine/core/bounded_json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {

template <class J>
J ReadJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.bytes) {
        throw UnreadableJson(fmt::format("{} bytes, more than the {} that a text may have", text.size(), limits.bytes));
    }
    // The parser calls this as each array or object opens, before it makes the value: the depth is that of its parent.
    const auto guard = [&](int depth, typename J::parse_event_t event, J&) {
        const bool opens = event == J::parse_event_t::array_start || event == J::parse_event_t::object_start;
        if (opens && depth >= limits.depth) throw UnreadableJson(fmt::format("nested deeper than {}", limits.depth));
        return true;
    };
    try {
        return J::parse(text, guard);
    } catch (const typename J::parse_error& error) {
        throw UnreadableJson(error.what());
    }
}

template <class J>
std::optional<J> TryReadJson(std::string_view text, std::string& problem, JsonLimits limits) {
    try {
        return ReadJson<J>(text, limits);
    } catch (const UnreadableJson& error) {
        problem = error.what();
        return std::nullopt;
    }
}

template Json ReadJson(std::string_view, JsonLimits);
template nlohmann::json ReadJson(std::string_view, JsonLimits);
template std::optional<Json> TryReadJson(std::string_view, std::string&, JsonLimits);
template std::optional<nlohmann::json> TryReadJson(std::string_view, std::string&, JsonLimits);

}  // namespace Engine
