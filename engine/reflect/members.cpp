/*
 * Finds fields and methods of reflected objects by name at run time and reads, writes or calls
 * them. An object value yields its type through the reflection registry, the type's tables yield a
 * field or method entry, and the object pointer is cast to the class that declares the entry
 * before its function pointer is used. Field access goes through one path walk, and calls by name
 * end in one shared helper. Failed lookups throw, except in the path walk, which reports a missing
 * step as an empty optional.
 */
#include "engine/reflect/members.h"

#include "engine/base/errors.h"

#include <string>

namespace engine {
namespace {

// Calls a method on the part of the object that its declaring class expects.
Value CallMethod(const MethodInfo& method, const TypeInfo& viewType, void* object, std::span<const Value> args,
                 bool exact) {
    if (method.invoke == nullptr)
        throw InvalidOperationError("The method " + method.name + " cannot be called by name.");
    // The entry expects a pointer to its declaring class, which may sit at another address inside
    // the object than the view type. Static methods get null, so no object is needed for them.
    void* part = method.isStatic ? nullptr : viewType.CastTo(object, *method.owner);
    return method.invoke(part, args, exact);
}

std::string ArgCountText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " argument" : " arguments");
}

} // namespace

const TypeInfo& Members::TypeOf(const Value& object) {
    // None is tested first so that it gets its own error instead of the one for values that hold
    // no object.
    if (object.IsNone())
        throw NullReferenceError("The object is none.");
    const ObjectRef* ref = object.Object();
    if (ref == nullptr)
        throw InvalidCastError("A value of type " + object.TypeName() + " has no members.");
    const TypeInfo* type = Reflection::Find(ref->Type());
    if (type == nullptr)
        throw ArgumentError("The type " + Value::ShortTypeName(ref->Type()) + " is not reflected.");
    return *type;
}

// Walks one path segment per turn. For "Pilot.Name" the first turn finds the dot at 5, looks up
// "Pilot" and goes on with its value and "Name"; the second finds no dot and returns that field.
// An intermediate field without a getter throws from Get instead of giving an empty result.
std::optional<FieldRef> Members::Resolve(const Value& object, std::string_view path) {
    Value current = object;
    while (true) {
        const ObjectRef* ref = current.Object();
        if (ref == nullptr)
            return std::nullopt;
        const TypeInfo* type = Reflection::Find(ref->Type());
        if (type == nullptr)
            return std::nullopt;
        const std::size_t dot = path.find(kPathSeparator);
        // Without a dot, the count is npos and substr takes the whole rest of the path.
        const FieldInfo* field = type->FindField(path.substr(0, dot));
        if (field == nullptr)
            return std::nullopt;
        // The result holds a raw pointer and does not keep the object alive.
        FieldRef found{type->CastTo(ref->pointer.get(), *field->owner), field->owner, field};
        if (dot == std::string_view::npos)
            return found;
        current = found.Get();
        path = path.substr(dot + 1);
    }
}

Value FieldRef::Get() const {
    if (field->get == nullptr)
        throw InvalidOperationError("The field " + field->name + " cannot be read as a value.");
    return field->get(object);
}

void FieldRef::Set(const Value& value) const {
    // A field of a type the tables cannot convert (one only declared where it is) has no setter.
    if (field->set == nullptr)
        throw InvalidOperationError("The field " + field->name + " cannot be written from a value.");
    field->set(object, value);
}

Value Members::Get(const Value& object, std::string_view path) {
    if (auto field = Resolve(object, path))
        return field->Get();
    throw ArgumentError("No field is found at " + std::string(path) + ".");
}

void Members::Set(const Value& object, std::string_view path, const Value& value) {
    auto field = Resolve(object, path);
    if (!field)
        throw ArgumentError("No field is found at " + std::string(path) + ".");
    field->Set(value);
}

Value Members::Invoke(const Value& object, std::string_view method, std::span<const Value> args) {
    const TypeInfo& type = TypeOf(object);
    // TypeOf has already thrown for values without an object, so Object() is not null here.
    void* pointer = object.Object()->pointer.get();
    const MethodInfo* found = type.FindMethod(method, args.size());
    if (found == nullptr)
        throw ArgumentError(type.fullName + " has no method " + std::string(method) + " taking " +
                            ArgCountText(args.size()) + ".");
    return CallMethod(*found, type, pointer, args, false);
}

Value Members::InvokeBase(const Value& object, std::string_view method, std::span<const Value> args) {
    const TypeInfo& type = TypeOf(object);
    void* pointer = object.Object()->pointer.get();
    // Bases are tried in order and the first non-static match wins; those whose type info is not
    // found are skipped.
    for (std::size_t i = 0; i < type.bases.size(); ++i) {
        const TypeInfo* base = type.Base(i);
        if (base == nullptr)
            continue;
        const MethodInfo* found = base->FindMethod(method, args.size());
        // The cast starts from the view type, not the base, because the pointer addresses the view
        // type. The true flag asks for exactly this version of the method.
        if (found != nullptr && !found->isStatic)
            return CallMethod(*found, type, pointer, args, true);
    }
    throw ArgumentError(type.fullName + " has no base method " + std::string(method) + " taking " +
                        ArgCountText(args.size()) + ".");
}

Value Members::InvokeStatic(const TypeInfo& type, std::string_view method, std::span<const Value> args) {
    const MethodInfo* found = type.FindMethod(method, args.size());
    // An instance method is refused here, as there is no object to pass to it.
    if (found == nullptr || !found->isStatic)
        throw ArgumentError(type.fullName + " has no static method " + std::string(method) + " taking " +
                            ArgCountText(args.size()) + ".");
    return CallMethod(*found, type, nullptr, args, false);
}

} // namespace engine
