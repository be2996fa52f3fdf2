#include "base/prefs/json_integer.h"

#include <cstdint>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

namespace Zeltor::Base {

template <class T>
T ReadInteger(const Engine::Json& value) {
    const bool fits = value.is_number_unsigned()
                          ? std::in_range<T>(value.get<std::uint64_t>())
                          : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
    if (!fits) throw std::invalid_argument("expected an integer");
    return value.get<T>();
}

template int ReadInteger(const Engine::Json&);
template std::int64_t ReadInteger(const Engine::Json&);

}  // namespace Zeltor::Base
