#pragma once

#include <cstddef>
#include <type_traits>

namespace Zarn {

/// Hashes and compares an enumeration by its number, so maps keyed by one behave alike however
/// the enumeration is declared. Serves as both the hash and the equality of an unordered map.
template <typename E>
    requires std::is_enum_v<E>
struct EnumComparer {
    std::size_t operator()(E value) const { return static_cast<std::size_t>(value); }
    bool operator()(E a, E b) const { return a == b; }
};

} // namespace Zarn
