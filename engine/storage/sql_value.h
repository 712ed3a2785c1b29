#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// A value as the database stores it: NULL, a 64-bit integer, a double or a text.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;

inline bool IsNull(const SqlValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

} // namespace engine
