#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// With its namespaces, joined by dots: "Zeltor.Base.EventDispatcher".
std::string FullTypeName(const std::type_info& type);
/// Without namespaces or template arguments: "EventDispatcher".
std::string TypeName(const std::type_info& type);

}  // namespace Engine
