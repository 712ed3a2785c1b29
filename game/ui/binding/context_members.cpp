/*
 * Bridges names to reflected members. A context is wrapped as a value, its class is looked up, a
 * field or accessor is chosen by name, and Read or Call then fetches the result from that same
 * value. ResultType answers the static side, which class a member yields, without touching an
 * object. Absent members and unreflected classes come back as null, which callers check before
 * going on.
 */
#include "game/ui/binding/context_members.h"

#include "engine/base/errors.h"
#include "engine/reflect/convert.h"
#include "engine/reflect/type_info.h"
#include "game/ui/binding/context.h"

namespace Zarn {
namespace {

// Constructors are excluded explicitly, since the parameter and return checks alone need not rule
// them out.
bool IsAccessor(const engine::MethodInfo& method) {
    return method.params.empty() && method.returnType != "void" && !method.isConstructor;
}

// "const Zarn::Model &", "std::shared_ptr<Zarn::Model>" and "Zarn::Model *" all name Zarn::Model.
std::string_view ClassNameOf(std::string_view type) {
    // Strips trailing spaces, references and pointers in any mix, but only spaces at the front.
    auto trim = [](std::string_view text) {
        while (!text.empty() && (text.back() == ' ' || text.back() == '&' || text.back() == '*'))
            text.remove_suffix(1);
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        return text;
    };
    type = trim(type);
    if (type.starts_with("const "))
        type.remove_prefix(6);
    // For "const std::shared_ptr<Zarn::Model> &" the first trim drops " &", the prefix check drops
    // "const ", and this step cuts the 16 characters of the wrapper and the closing bracket,
    // leaving "Zarn::Model".
    for (std::string_view wrapper : {"std::shared_ptr<", "std::unique_ptr<", "engine::Ref<"}) {
        if (type.starts_with(wrapper) && type.ends_with(">"))
            type = type.substr(wrapper.size(), type.size() - wrapper.size() - 1);
    }
    type = trim(type);
    if (type.ends_with(" const"))
        type.remove_suffix(6);
    return trim(type);
}

} // namespace

engine::Value ContextMembers::AsValue(IContext* context) {
    // Borrowed: the value refers to the context without taking over its lifetime, so it must not
    // be kept longer than the context.
    return context == nullptr ? engine::Value() : engine::Value(engine::BorrowObject(context));
}

const engine::TypeInfo* ContextMembers::TypeOf(const engine::Value& object) {
    const engine::ObjectRef* ref = object.Object();
    return ref == nullptr ? nullptr : engine::Reflection::Find(ref->Type());
}

const engine::FieldInfo* ContextMembers::InstanceField(const engine::TypeInfo& type, std::string_view name) {
    const engine::FieldInfo* field = type.FindField(name);
    // A static field of that name counts as absent, which lets a property lookup go on to the
    // accessor.
    return field != nullptr && !field->isStatic ? field : nullptr;
}

const engine::FieldInfo* ContextMembers::PublicField(const engine::TypeInfo& type, std::string_view name) {
    const engine::FieldInfo* field = type.FindField(name);
    return field != nullptr && field->access == engine::Access::Public ? field : nullptr;
}

const engine::MethodInfo* ContextMembers::Accessor(const engine::TypeInfo& type, std::string_view name, bool publicOnly,
                                                   bool allowStatic) {
    // Overloads that take parameters or return void are passed over, so the first one that
    // qualifies wins, in the order FindMethods lists them.
    for (const engine::MethodInfo* method : type.FindMethods(name)) {
        if (!IsAccessor(*method) || (publicOnly && method->access != engine::Access::Public) ||
            (!allowStatic && method->isStatic))
            continue;
        return method;
    }
    return nullptr;
}

engine::Value ContextMembers::Read(const engine::Value& object, const engine::TypeInfo& type,
                                   const engine::FieldInfo& field) {
    // A member inherited from a base expects a pointer to that base part, which may lie at another
    // address than the whole object. Hence type must be the class of object, and object may be
    // empty only for a static field.
    void* part = field.isStatic ? nullptr : type.CastTo(object.Object()->pointer.get(), *field.owner);
    return field.get(part);
}

engine::Value ContextMembers::Call(const engine::Value& object, const engine::TypeInfo& type,
                                   const engine::MethodInfo& method, std::span<const engine::Value> args) {
    // A method can be listed in the tables without a way to invoke it; this throws instead of
    // calling through null.
    if (method.invoke == nullptr)
        throw engine::InvalidOperationError("The method " + method.name + " cannot be called by name.");
    void* part = method.isStatic ? nullptr : type.CastTo(object.Object()->pointer.get(), *method.owner);
    return method.invoke(part, args, false);
}

const engine::TypeInfo* ContextMembers::ResultType(const engine::MethodInfo& method) {
    return engine::Reflection::Find(ClassNameOf(method.returnType));
}

const engine::TypeInfo* ContextMembers::ResultType(const engine::FieldInfo& field) {
    // The field's own type is tried first; the written name is the fallback that reaches the class
    // behind a pointer or wrapper.
    if (const engine::TypeInfo* type = engine::Reflection::Find(field.type))
        return type;
    return engine::Reflection::Find(ClassNameOf(field.typeName));
}

} // namespace Zarn
