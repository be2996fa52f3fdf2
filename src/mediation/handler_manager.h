#pragma once

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace Zeltor::Mediation {

/// The base of a static facade that forwards to one registered handler, and to a default one while there is none.
template <class TMain, class TInterface, class TDefault>
class HandlerManager {
public:
    static TMain& Instance() { return Engine::Global<TMain>(); }
    static TDefault& DefaultHandler() { return Engine::Global<Slots>().defaultHandler; }

    /// Null clears it, which a handler must see to before it ends.
    static void SetHandler(TInterface* handler) { Engine::Global<Slots>().handler = handler; }

    static TInterface& CurrentHandler() {
        if (TInterface* handler = Engine::Global<Slots>().handler) return *handler;
        Engine::Log::Info("<color=yellow>{} does not have any handler, using default handler now</color>",
                          Engine::FullTypeName(typeid(TMain)));
        return DefaultHandler();
    }

private:
    struct Slots {
        TInterface* handler = nullptr;
        TDefault defaultHandler;
    };
};

}  // namespace Zeltor::Mediation
