#pragma once

#include <optional>
#include <string>

#include "engine/scene/routine.h"

namespace Engine {

/// A load that spreads over frames. It is done in the next frame at the earliest, and also when it has failed.
class AssetLoad : public Operation {
public:
    bool IsDone() const override { return done; }
    /// Why it failed, which has been logged too.
    const std::optional<std::string>& Error() const { return error; }

protected:
    void Finish() { done = true; }
    /// Only the first failure counts.
    void Fail(std::string reason);

private:
    bool done = false;
    std::optional<std::string> error;
};

}  // namespace Engine
