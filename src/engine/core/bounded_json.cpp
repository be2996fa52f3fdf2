#include "engine/core/bounded_json.h"

#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

constexpr std::size_t kMaxProblemLength = 200;

/// The parser quotes the token that it stopped in, which may be most of the text.
std::string Shortened(std::string problem) {
    if (problem.size() <= kMaxProblemLength) return problem;
    return problem.substr(0, kMaxProblemLength) + "...";
}

/// Called by the parser as each part of the text is read, before it builds the value.
template <class J>
class Guard {
public:
    explicit Guard(JsonLimits limits) : limits(limits) {}

    /// `depth` counts the arrays and objects around the part, the one that it opens excepted.
    bool operator()(int depth, typename J::parse_event_t event, J&) {
        using Event = typename J::parse_event_t;
        if (event == Event::array_start || event == Event::object_start) {
            if (depth >= limits.depth) throw UnreadableJson(fmt::format("nested deeper than {}", limits.depth));
            membersAt.resize(depth + 2);
            membersAt[depth + 1] = 0;
        } else if (event == Event::key && ++membersAt[depth] > limits.members) {
            throw UnreadableJson(fmt::format("an object with more than {} members", limits.members));
        }
        return true;
    }

private:
    JsonLimits limits;
    /// For each depth, the members of the object that is open there so far.
    std::vector<std::size_t> membersAt;
};

}  // namespace

template <class J>
J ReadJson(std::string_view text, JsonLimits limits) {
    if (text.size() > limits.bytes) {
        throw UnreadableJson(fmt::format("{} bytes, more than the {} that a text may have", text.size(), limits.bytes));
    }
    try {
        return J::parse(text, Guard<J>(limits));
    } catch (const typename J::parse_error& error) {
        throw UnreadableJson(Shortened(error.what()));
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
