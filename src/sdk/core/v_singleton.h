#pragma once

#include "engine/core/global.h"

namespace Vantor {

/// Made once, on first use, by whichever thread comes first.
template <class T>
class VSingleton {
public:
    static T& Instance() { return Engine::Global<T>(); }
};

}  // namespace Vantor
