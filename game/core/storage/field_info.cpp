#include "game/core/storage/field_info.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace Zarn {

std::string DemangledTypeName(const char* mangled) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                           &std::free);
    return status == 0 && name ? name.get() : mangled;
}

} // namespace Zarn
