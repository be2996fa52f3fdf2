#pragma once

#include <memory>

#include "services/services.h"

namespace Testing {

/// The stand-in behind a service, to read it or to make it fail:
/// `StandIn<Services::MediationSdk, StandIns::LocalMediation>().noFill = true`.
template <class Interface, class Local>
Local& StandIn() {
    return dynamic_cast<Local&>(Services::Get<Interface>());
}

/// Plugs a new one in.
template <class Interface, class Local>
Local& ProvideStandIn() {
    Services::Provide<Interface>(std::make_shared<Local>());
    return StandIn<Interface, Local>();
}

}  // namespace Testing
