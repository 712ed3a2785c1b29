#pragma once

#include "engine/base/value.h"

#include <string_view>

namespace engine {
struct TypeInfo;
struct FieldInfo;
struct MethodInfo;
} // namespace engine

namespace Zarn {

class IContext;

/// The member lookups that contexts and the path resolver share, over the generated reflection
/// tables. An accessor is a method that takes nothing and returns a value.
class ContextMembers {
public:
    /// The context as an object value, seen as its own most-derived class.
    static engine::Value AsValue(IContext* context);
    /// The reflected class of an object value, or null.
    static const engine::TypeInfo* TypeOf(const engine::Value& object);

    /// An instance field of the class itself (any access) or a non-private one of a base.
    static const engine::FieldInfo* InstanceField(const engine::TypeInfo& type, std::string_view name);
    /// A public field, instance or static.
    static const engine::FieldInfo* PublicField(const engine::TypeInfo& type, std::string_view name);
    /// An accessor of that name, or null.
    static const engine::MethodInfo* Accessor(const engine::TypeInfo& type, std::string_view name, bool publicOnly,
                                              bool allowStatic);

    static engine::Value Read(const engine::Value& object, const engine::TypeInfo& type,
                              const engine::FieldInfo& field);
    static engine::Value Call(const engine::Value& object, const engine::TypeInfo& type,
                              const engine::MethodInfo& method, std::span<const engine::Value> args = {});

    /// The class an accessor returns or a field holds, when it is a reflected class.
    static const engine::TypeInfo* ResultType(const engine::MethodInfo& method);
    static const engine::TypeInfo* ResultType(const engine::FieldInfo& field);
};

} // namespace Zarn
