#include "soak/mutator.h"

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

void CollectValues(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (Json& inner : value) CollectValues(inner, values);
}

void MutateValue(Json& value, Dice& dice) {
    if (value.is_string() && !dice.OneIn(4)) {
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

std::string Mutate(std::string text, Dice& dice) {
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || dice.OneIn(4)) return MutateBytes(std::move(text), dice);
    for (int edits = 1 + dice.Below(3); edits > 0; --edits) {
        std::vector<Json*> values;
        CollectValues(document, values);
        MutateValue(*dice.Pick(values), dice);
    }
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Soak
