/*
 * Turns the compiler's names for types into readable dotted ones, the short form being cut from
 * the full one.
 */
#include "engine/core/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence `free`; on failure it returns null and the raw
    // name stays.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
    std::string name = demangled ? demangled.get() : type.name();
    for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.erase(at, 1)[at] = '.';
    return name;
}

std::string TypeName(const std::type_info& type) {
    std::string name = FullTypeName(type);
    // Template arguments go first, as they may hold dots: "A.B<C.D>" becomes "A.B", then "B".
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind('.') + 1);
}

}  // namespace Engine
