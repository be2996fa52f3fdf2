#pragma once

#include "base/singletons/singleton.h"
#include "base/singletons/singleton_component.h"

namespace Zeltor::Tracking {

using Base::Singleton;
using Base::SingletonFreeAlive;

}  // namespace Zeltor::Tracking
