#include "engine/reflect/type_info.h"

#include "engine/base/errors.h"
#include "engine/reflect/convert.h"

#include <algorithm>
#include <map>
#include <unordered_map>

namespace engine {
namespace {

struct Registry {
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::map<std::string, TypeInfo*, std::less<>> byFullName;
    std::multimap<std::string, TypeInfo*, std::less<>> byShortName;
};

// Built on first use, so that generated tables may register from any static initialiser.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

std::string NormaliseName(std::string_view name) {
    std::string result;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '.')
            result += "::";
        else
            result += name[i];
    }
    return result;
}

template <typename Visit>
bool VisitBases(const TypeInfo& type, Visit&& visit) {
    for (std::size_t i = 0; i < type.bases.size(); ++i) {
        if (const TypeInfo* base = type.Base(i)) {
            if (visit(*base) || VisitBases(*base, visit))
                return true;
        }
    }
    return false;
}

} // namespace

void Reflection::Register(TypeInfo& info) {
    Registry& registry = TheRegistry();
    if (info.kind == TypeInfo::Kind::Namespace) {
        // Every folder that adds functions to a namespace adds them to its one entry.
        auto known = registry.byFullName.find(info.fullName);
        if (known != registry.byFullName.end() && known->second->kind == TypeInfo::Kind::Namespace) {
            for (MethodInfo& method : info.methods) {
                method.owner = known->second;
                known->second->methods.push_back(std::move(method));
            }
            info.methods.clear();
            return;
        }
        for (MethodInfo& method : info.methods)
            method.owner = &info;
        registry.byFullName[info.fullName] = &info;
        registry.byShortName.emplace(info.name, &info);
        return;
    }
    for (FieldInfo& field : info.fields)
        field.owner = &info;
    for (MethodInfo& method : info.methods)
        method.owner = &info;
    for (MethodInfo& constructor : info.constructors)
        constructor.owner = &info;
    registry.byType[info.type] = &info;
    registry.byFullName[info.fullName] = &info;
    registry.byShortName.emplace(info.name, &info);
}

const TypeInfo* Reflection::Find(std::string_view name) {
    Registry& registry = TheRegistry();
    const std::string full = NormaliseName(name);
    if (auto it = registry.byFullName.find(full); it != registry.byFullName.end())
        return it->second;
    auto [first, last] = registry.byShortName.equal_range(full);
    if (first != last && std::next(first) == last)
        return first->second;
    return nullptr;
}

const TypeInfo* Reflection::Find(std::type_index type) {
    Registry& registry = TheRegistry();
    auto it = registry.byType.find(type);
    return it == registry.byType.end() ? nullptr : it->second;
}

const TypeInfo& Reflection::Get(std::string_view name) {
    if (const TypeInfo* type = Find(name))
        return *type;
    throw ArgumentError("No reflected type is named " + std::string(name) + ".");
}

std::vector<const TypeInfo*> Reflection::All() {
    std::vector<const TypeInfo*> result;
    for (auto& [name, info] : TheRegistry().byFullName)
        result.push_back(info);
    return result;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    for (const FieldInfo& field : fields) {
        if (field.name == fieldName)
            return &field;
    }
    const FieldInfo* found = nullptr;
    VisitBases(*this, [&](const TypeInfo& base) {
        for (const FieldInfo& field : base.fields) {
            if (field.name == fieldName && field.access != Access::Private) {
                found = &field;
                return true;
            }
        }
        return false;
    });
    return found;
}

std::vector<const MethodInfo*> TypeInfo::FindMethods(std::string_view methodName) const {
    std::vector<const MethodInfo*> result;
    for (const MethodInfo& method : methods) {
        if (method.name == methodName)
            result.push_back(&method);
    }
    VisitBases(*this, [&](const TypeInfo& base) {
        for (const MethodInfo& method : base.methods) {
            if (method.name == methodName && method.access != Access::Private)
                result.push_back(&method);
        }
        return false;
    });
    return result;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, std::optional<std::size_t> argCount) const {
    const MethodInfo* found = nullptr;
    for (const MethodInfo* method : FindMethods(methodName)) {
        if (argCount && method->params.size() != *argCount)
            continue;
        // A class's own method hides what its bases declare under that name.
        if (found != nullptr && found->owner != method->owner)
            break;
        // An overload that takes no values from a caller (bytes by view, say) leaves the call to
        // the one that does.
        if (found != nullptr && (found->invoke == nullptr) != (method->invoke == nullptr)) {
            if (found->invoke == nullptr)
                found = method;
            continue;
        }
        if (found != nullptr)
            throw ArgumentError("The method " + std::string(methodName) + " of " + fullName + " is ambiguous.");
        found = method;
    }
    return found;
}

const TypeInfo* TypeInfo::Base(std::size_t index) const {
    return index < bases.size() ? Reflection::Find(bases[index].type) : nullptr;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
    if (&other == this)
        return true;
    return VisitBases(*this, [&](const TypeInfo& base) { return &base == &other; });
}

void* TypeInfo::CastTo(void* object, const TypeInfo& target) const {
    if (object == nullptr || &target == this)
        return object;
    for (std::size_t i = 0; i < bases.size(); ++i) {
        const TypeInfo* base = Base(i);
        if (base == nullptr)
            continue;
        if (void* found = base->CastTo(bases[i].upcast(object), target))
            return found;
    }
    return nullptr;
}

Value TypeInfo::Create(std::span<const Value> args) const {
    for (const MethodInfo& constructor : constructors) {
        if (constructor.params.size() == args.size())
            return constructor.invoke(nullptr, args, false);
    }
    throw ArgumentError(fullName + " has no constructor taking " + std::to_string(args.size()) + " arguments.");
}

std::optional<std::string> TypeInfo::EnumName(std::int64_t value) const {
    for (const EnumeratorInfo& enumerator : enumerators) {
        if (enumerator.value == value)
            return enumerator.name;
    }
    return std::nullopt;
}

std::optional<std::int64_t> TypeInfo::EnumValue(std::string_view enumeratorName) const {
    for (const EnumeratorInfo& enumerator : enumerators) {
        if (enumerator.name == enumeratorName)
            return enumerator.value;
    }
    return std::nullopt;
}

const TypeInfo* FindTypeInfo(std::type_index type) {
    return Reflection::Find(type);
}

const ObjectOps* ReflectedOps(std::type_index type) {
    const TypeInfo* info = Reflection::Find(type);
    return info != nullptr ? info->ops : nullptr;
}

void* CastObject(const Value& value, std::type_index target, const char* targetName) {
    const ObjectRef* object = value.Object();
    if (object == nullptr) {
        if (value.IsNone())
            throw NullReferenceError(std::string("Expected an object of type ") + targetName + ", got none.");
        reflect_detail::ThrowWrongKind(value, targetName);
    }
    const std::type_index from = object->Type();
    if (from == target)
        return object->pointer.get();
    const TypeInfo* fromInfo = Reflection::Find(from);
    const TypeInfo* toInfo = Reflection::Find(target);
    if (fromInfo != nullptr && toInfo != nullptr) {
        if (void* cast = fromInfo->CastTo(object->pointer.get(), *toInfo))
            return cast;
    }
    const std::string fromName = fromInfo != nullptr ? fromInfo->fullName : Value::ShortTypeName(from);
    const std::string toName = toInfo != nullptr ? toInfo->fullName : targetName;
    throw InvalidCastError("An object of type " + fromName + " is not a " + toName + ".");
}

namespace reflect_detail {

void ThrowNoValueForm(const char* typeName) {
    throw InvalidCastError(std::string("A value of type ") + typeName + " has no dynamic form.");
}

void ThrowWrongKind(const Value& value, const char* wanted) {
    throw InvalidCastError(std::string("Expected ") + wanted + ", got " +
                           (value.IsNone() ? std::string("none") : "a value of type " + value.TypeName()) + ".");
}

void CheckArgCount(std::span<const Value> args, std::size_t expected, const char* method) {
    if (args.size() != expected)
        throw ArgumentError(std::string(method) + " takes " + std::to_string(expected) + " arguments, got " +
                            std::to_string(args.size()) + ".");
}

} // namespace reflect_detail
} // namespace engine
