#pragma once
// The C++ class name of an object without its namespaces, as the driver's replies name components and screens.

#include <string>
#include <typeinfo>

namespace drive {

std::string shortClassName(const std::type_info& type);

}  // namespace drive
