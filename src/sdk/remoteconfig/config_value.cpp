#include "sdk/remoteconfig/config_value.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/bounded_json.h"
#include "engine/core/strings.h"
#include "sdk/storage/json_text.h"

namespace Vantor {
namespace {

using Engine::Json;
namespace Strings = Engine::Strings;

std::string PlainText(const Json& value) {
    if (value.is_null()) return "";
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return Strings::FlagText(value.get<bool>());
    return value.is_number_float() ? fmt::to_string(value.get<double>()) : JsonText::Dump(value);
}

template <class Number>
std::optional<Number> Convert(const Json& value) {
    if (value.is_boolean()) return value.get<bool>() ? 1 : 0;
    // Halves go to the even neighbour.
    if (std::is_integral_v<Number> && value.is_number_float()) {
        return Strings::Parse<Number>(fmt::format("{:.0f}", std::nearbyint(value.get<double>())));
    }
    return Strings::Parse<Number>(PlainText(value));
}

template <>
std::optional<bool> Convert(const Json& value) {
    if (value.is_number()) return value.get<double>() != 0;
    const std::string word = Strings::Lower(std::string(Strings::Trim(PlainText(value))));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

template <>
std::optional<std::string> Convert(const Json& value) {
    if (value.is_structured()) return std::nullopt;
    return PlainText(value);
}

}  // namespace

ConfigValue::ConfigValue(const Json& value) : text(JsonText::Dump(value)) {}

Json ConfigValue::ToJson() const {
    return Engine::ReadJson(text);
}

std::string ConfigValue::ToString() const {
    return PlainText(ToJson());
}

bool ConfigValue::WriteTo(ConfigField field) const {
    const auto write = [this]<class T>(T* target) {
        const std::optional<T> converted = Convert<T>(ToJson());
        if (converted) *target = *converted;
        return converted.has_value();
    };
    return std::visit(write, field);
}

}  // namespace Vantor
