#pragma once

#include <memory>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/core/type_name.h"

/// The outside services of the running application, each known by its interface. They are provided before the game
/// starts; from then on any thread may ask for one.
namespace Services {
namespace Internal {

template <class Interface>
struct Slot {
    std::shared_ptr<Interface> service;
};

}  // namespace Internal

/// Name the interface: `Provide<HttpClient>(std::make_shared<CurlClient>())`.
template <class Interface>
void Provide(std::type_identity_t<std::shared_ptr<Interface>> service) {
    Engine::Global<Internal::Slot<Interface>>().service = std::move(service);
}

/// Throws when nobody has provided one.
template <class Interface>
Interface& Get() {
    const auto& service = Engine::Global<Internal::Slot<Interface>>().service;
    if (!service) throw std::logic_error("No service provides " + Engine::TypeName(typeid(Interface)));
    return *service;
}

}  // namespace Services
