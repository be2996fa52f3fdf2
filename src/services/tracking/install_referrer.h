#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Services {

struct ReferrerError {
    int responseCode = 0;
    std::optional<std::string> exceptionMessage;
};

struct ReferrerAnswer {
    std::optional<std::string> referrer;
    std::optional<ReferrerError> error;
};

/// Knows which link led the player to the store page. Main thread only, and so is its callback.
class InstallReferrer {
public:
    virtual ~InstallReferrer() = default;

    virtual void Fetch(std::function<void(const ReferrerAnswer&)> done) = 0;
};

}  // namespace Services
