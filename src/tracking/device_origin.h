#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace Zeltor::Tracking {

class AndroidReferrer : public Engine::Component {
public:
    using Callback = std::function<void(const std::string&)>;

    /// Calls neither when the install has no referrer.
    static void GetInstallReferrer(Callback success, Callback fail = {});
};

class UUIDiOS : public Engine::Component {};

}  // namespace Zeltor::Tracking
