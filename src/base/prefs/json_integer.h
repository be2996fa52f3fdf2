#pragma once

#include "engine/core/json.h"

namespace Zeltor::Base {

/// For `int` and `std::int64_t`. Throws `std::invalid_argument` on anything but a whole number that fits a `T`.
template <class T>
T ReadInteger(const Engine::Json& value);

}  // namespace Zeltor::Base
