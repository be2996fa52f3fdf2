#include "soak/mutator.h"

#include <algorithm>
#include <regex>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/json.h"

namespace Soak {
namespace {

using Engine::Json;

constexpr const char* kOddValues[] = {
    "null",
    "true",
    "0",
    "1",
    "2",
    "3",
    "-1",
    "-1000",
    "7",
    "40",
    "0.5",
    "1e300",
    "2147483647",
    "-2147483648",
    "4294967296",
    "9223372036854775807",
    "-9223372036854775808",
    "3155378975999999999",
    "-6067993060854775809",
    "\"\"",
    "\"text\"",
    "[]",
    "[null]",
    "[-1,0,0,999]",
    "[{}]",
    "{}",
    "{\"v\":-1}",
};

/// Stands for a deep nesting while the document is still a value; it goes in as text once the document is written.
constexpr auto kNestingMark = "\x01nesting\x01";
/// Deeper than this, the soak leaves the text to its byte damage, so that it never holds a value too deep for itself.
constexpr int kParseableDepth = 1000;
constexpr std::int64_t kTicksPerDay = 864'000'000'000;

/// Valid, and tens of thousands deep: arrays, objects, or the two in turn.
std::string DeepNesting(Dice& dice) {
    const int depth = 10'000 + dice.Below(70'000);
    const int kind = dice.Below(3);
    std::string opening;
    std::string closing;
    for (int level = 0; level < depth; ++level) {
        const bool object = kind == 1 || (kind == 2 && level % 2 == 1);
        opening += object ? R"({"n":)" : "[";
        closing += object ? '}' : ']';
    }
    std::ranges::reverse(closing);
    return opening + "0" + closing;
}

/// Moves a moment from days to decades ahead. The game writes its moments as ticks under "v", the SDK as ISO text.
bool PutAhead(Json& value, Dice& dice) {
    const int days = dice.OneIn(2) ? 2 + dice.Below(60) : 365 * (1 + dice.Below(40));
    if (value.is_object() && value.size() == 1 && value.contains("v") && value["v"].is_number_integer()) {
        value["v"] = value["v"].get<std::int64_t>() + days * kTicksPerDay;
        return true;
    }
    static const std::regex kIsoDate(R"(^(\d{4})(-\d\d-\d\d.*)$)");
    std::smatch date;
    if (!value.is_string() || !std::regex_match(value.get_ref<const std::string&>(), date, kIsoDate)) return false;
    value = fmt::format("{}{}", std::stoi(date[1]) + 1 + days / 365, date[2].str());
    return true;
}

void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) CollectValues(inner, values);
}

void MutateValue(Json& value, Dice& dice) {
    if (dice.OneIn(10)) {
        value = kNestingMark;
    } else if (value.is_number_integer() && dice.OneIn(4)) {
        value = -1 - dice.Below(1000);
    } else if (value.is_string() && !dice.OneIn(4)) {
        // The SDK's store keeps JSON inside its strings.
        value = Mutate(value, dice);
    } else if (!value.is_structured() || value.empty() || dice.OneIn(4)) {
        value = Json::parse(dice.Pick(kOddValues));
    } else if (value.is_array() && dice.OneIn(2)) {
        const Json copy = dice.Pick(value);
        for (int copies = 1 + dice.Below(40); copies > 0; --copies) value.push_back(copy);
    } else {
        value.erase(std::next(value.begin(), dice.Below(value.size())));
    }
}

}  // namespace

std::string MutateBytes(std::string bytes, Dice& dice) {
    for (int edits = 1 + dice.Below(4); edits > 0 && !bytes.empty(); --edits) {
        const int at = dice.Below(bytes.size());
        switch (dice.Below(8)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, dice.Below(30)); break;
            case 2: bytes.insert(at, dice.Below(5000), '['); break;
            default: bytes[at] = static_cast<char>(dice.Below(256));
        }
    }
    return bytes;
}

int NestingDepth(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (inText) {
            if (c == '\\') ++at;
            inText = c != '"';
        } else if (c == '"') {
            inText = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string Mutate(std::string text, Dice& dice) {
    if (NestingDepth(text) > kParseableDepth) return MutateBytes(std::move(text), dice);
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || dice.OneIn(4)) return MutateBytes(std::move(text), dice);
    std::vector<Json*> values;
    CollectValues(document, values);
    // Few values are moments, so they are sought out.
    if (dice.OneIn(6) && std::ranges::any_of(values, [&dice](Json* value) { return PutAhead(*value, dice); }))
        return document.dump(-1, ' ', false, Json::error_handler_t::replace);
    for (int edits = 1 + dice.Below(3); edits > 0; --edits) {
        values.clear();
        CollectValues(document, values);
        MutateValue(*dice.Pick(values), dice);
    }
    std::string mutated = document.dump(-1, ' ', false, Json::error_handler_t::replace);
    const std::string mark = Json(kNestingMark).dump();
    for (auto at = mutated.find(mark); at != std::string::npos; at = mutated.find(mark, at)) {
        const std::string nesting = DeepNesting(dice);
        mutated.replace(at, mark.size(), nesting);
        at += nesting.size();
    }
    return mutated;
}

}  // namespace Soak
