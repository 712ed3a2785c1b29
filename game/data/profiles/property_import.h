#pragma once

#include "engine/base/value.h"

#include <string_view>

namespace engine {
struct TypeInfo;
struct MethodInfo;
} // namespace engine

namespace Zarn {

/// Writes reply values into a record's properties by name. A property `Key` is the setter
/// `SetKey` with one argument, found in the record's reflected type; numbers reach number setters
/// converted, and a text setter gets any value by its text.
class PropertyImport {
public:
    static const engine::MethodInfo* FindSetter(const engine::TypeInfo* type, std::string_view key);
    /// Throws `ArgumentError` for a key that names no setter, and whatever the conversion or the
    /// setter throws.
    static void Write(void* object, const engine::TypeInfo* type, std::string_view key, const engine::Value& value);
};

} // namespace Zarn
