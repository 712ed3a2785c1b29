/*
 * Demangles a C++ type name, falling back to the raw name on failure.
 */
#include "game/core/extensions/type_name.h"

#include <cstdlib>
#include <cxxabi.h>

namespace Zarn::Extensions {

std::string FullTypeName(std::type_index type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocated this buffer; freeing null is harmless.
    std::free(demangled);
    return name;
}

} // namespace Zarn::Extensions
