#pragma once

#include <string>
#include <typeindex>

namespace Zarn::Extensions {

/// A C++ type's name with its namespaces, as logs and readable dumps write it ("engine::Camera").
std::string FullTypeName(std::type_index type);

} // namespace Zarn::Extensions
