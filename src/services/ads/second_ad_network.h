#pragma once

#include <string>
#include <vector>

namespace Services {

struct DataProcessingOptions {
    std::vector<std::string> options;
    int country = 0;
    int state = 0;

    bool operator==(const DataProcessingOptions&) const = default;
};

/// A network that sells through the mediation but must be told its privacy options directly.
class SecondAdNetwork {
public:
    virtual ~SecondAdNetwork() = default;

    virtual void SetDataProcessingOptions(DataProcessingOptions options) = 0;
};

}  // namespace Services
