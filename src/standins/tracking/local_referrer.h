#pragma once

#include "engine/core/workers.h"
#include "services/tracking/install_referrer.h"

namespace StandIns {

/// No link leads to a local install.
class LocalReferrer final : public Services::InstallReferrer {
public:
    /// For tests.
    Services::ReferrerAnswer answer;

    void Fetch(std::function<void(const Services::ReferrerAnswer&)> done) override {
        Engine::Workers::PostToMainThread(std::bind_front(std::move(done), answer));
    }
};

}  // namespace StandIns
