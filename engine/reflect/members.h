#pragma once

#include "engine/base/value.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"

#include <optional>
#include <span>
#include <string_view>

namespace engine {

/// One field found in one object: where to read and write it.
struct FieldRef {
    void* object = nullptr;
    const TypeInfo* owner = nullptr;
    const FieldInfo* field = nullptr;

    void* Address() const { return field->address(object); }
    /// Throws for a field whose type cannot pass through a Value (listed without a getter or a
    /// setter), rather than calling nothing.
    Value Get() const;
    void Set(const Value& value) const;
};

/// Reaching the members of a reflected object by name: fields by a dotted path ("Pilot.Name"),
/// methods by name. Every step of a path goes through a field that holds an object.
class Members {
public:
    static constexpr char kPathSeparator = '.';

    /// The type an object value is viewed as; throws when the value is none, not an object or of a
    /// class that is not reflected.
    static const TypeInfo& TypeOf(const Value& object);

    /// The field at the end of the path, or none when a step is missing or holds no object.
    static std::optional<FieldRef> Resolve(const Value& object, std::string_view path);
    /// Reads and writes through a path; a missing field throws `ArgumentError`.
    static Value Get(const Value& object, std::string_view path);
    static void Set(const Value& object, std::string_view path, const Value& value);

    /// Calls the method of that name whose parameter count fits the arguments.
    static Value Invoke(const Value& object, std::string_view method, std::span<const Value> args = {});
    /// Calls the version of the method that the object's view type inherits from its bases, skipping
    /// its own override: what a patch calls to run the base class's behaviour.
    static Value InvokeBase(const Value& object, std::string_view method, std::span<const Value> args = {});
    /// Calls a static method of a type.
    static Value InvokeStatic(const TypeInfo& type, std::string_view method, std::span<const Value> args = {});
};

} // namespace engine
