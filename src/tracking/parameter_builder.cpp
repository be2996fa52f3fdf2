/*
 * Collects an event's parameters and turns them into the forms that the trackers and the log need.
 * All the text forms go through TextOf, so a value reads the same in each.
 */
#include "tracking/parameter_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/core/strings.h"

namespace Zeltor::Tracking {
namespace {

std::string TextOf(const ParameterBuilder::Value& value) {
    // Bools are taken out first, because fmt would write them in lower case.
    if (const bool* flag = std::get_if<bool>(&value)) return Engine::Strings::FlagText(*flag);
    return std::visit([](const auto& plain) { return fmt::format("{}", plain); }, value);
}

}  // namespace

ParameterBuilder& ParameterBuilder::Add(std::string parameterName, Value parameterValue) {
    // Add("level", 3).Add("level", 4) keeps 3, and the second call changes nothing.
    if (std::ranges::find(parameters, parameterName, &Pairs::value_type::first) == parameters.end()) {
        parameters.emplace_back(std::move(parameterName), std::move(parameterValue));
    }
    return *this;
}

Services::TextPairs ParameterBuilder::BuildString() const {
    Services::TextPairs texts;
    for (const auto& [name, value] : parameters) texts.emplace_back(name, TextOf(value));
    return texts;
}

Services::AnalyticsParameters ParameterBuilder::BuildFirebase() const {
    Services::AnalyticsParameters texts;
    for (const auto& [name, value] : parameters) texts.push_back({name, TextOf(value)});
    return texts;
}

std::string ParameterBuilder::Describe(const std::string& eventName) const {
    std::string line = "EventName = " + eventName;
    // The slash appears only before parameters: "win" without any gives "EventName = win".
    if (!parameters.empty()) line += " /";
    for (const auto& [name, value] : parameters) line += fmt::format(" {}={}", name, TextOf(value));
    return line;
}

}  // namespace Zeltor::Tracking
