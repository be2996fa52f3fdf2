#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "services/tracking/attribution.h"
#include "services/tracking/product_analytics.h"

namespace Zeltor::Tracking {

/// The parameters of one event, in the order in which they were added:
/// `ParameterBuilder::Create().Add("level", 3).Add("mode", "hard")`. An empty builder stands for none.
class ParameterBuilder {
public:
    using Value = std::variant<std::string, int, std::int64_t, double, bool>;
    using Pairs = std::vector<std::pair<std::string, Value>>;

    static ParameterBuilder Create() { return {}; }

    /// The first value given for a name wins.
    ParameterBuilder& Add(std::string parameterName, Value parameterValue);
    const Pairs& Params() const { return parameters; }

    /// A bool reads "True" or "False".
    Services::TextPairs BuildString() const;
    Pairs BuildObject() const { return parameters; }
    /// Every value as text.
    Services::AnalyticsParameters BuildFirebase() const;

    /// For the log: "EventName = win / level=3 mode=hard".
    std::string Describe(const std::string& eventName) const;

private:
    Pairs parameters;
};

}  // namespace Zeltor::Tracking
