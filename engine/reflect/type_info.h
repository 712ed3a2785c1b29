#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Component;
class GameObject;
struct PatchSite;
struct TypeInfo;

enum class Access : std::uint8_t { Public, Protected, Private };

/// A class a type derives from, and how to reach it from a pointer to the derived object.
struct BaseInfo {
    std::string fullName;
    std::type_index type = typeid(void);
    void* (*upcast)(void*) = nullptr;
};

/// One field of a class, private ones included. `address` gives the field inside an object; `get`
/// and `set` go through `Value` and throw when the field's type has no Value form.
struct FieldInfo {
    const TypeInfo* owner = nullptr; // set when the type is registered
    std::string name;
    std::string typeName;
    std::type_index type = typeid(void);
    Access access = Access::Public;
    bool isStatic = false;
    void* (*address)(void* object) = nullptr;
    Value (*get)(void* object) = nullptr;
    void (*set)(void* object, const Value& value) = nullptr;
    /// Declared `[[deprecated]]`.
    bool isDeprecated = false;
};

struct ParamInfo {
    std::string name;
    std::string typeName;
};

/// One method or constructor. `invoke` calls it on an object (null for static methods and constructors);
/// with `exact` set a virtual method runs this class's own version rather than the override.
struct MethodInfo {
    const TypeInfo* owner = nullptr; // set when the type is registered
    std::string name;
    std::string returnType;
    std::vector<ParamInfo> params;
    Access access = Access::Public;
    bool isStatic = false;
    bool isVirtual = false;
    bool isConst = false;
    bool isConstructor = false;
    /// Declared `[[deprecated]]`.
    bool isDeprecated = false;
    Value (*invoke)(void* object, std::span<const Value> args, bool exact) = nullptr;
    /// Set when scripts may patch the method.
    PatchSite* patch = nullptr;
};

struct EnumeratorInfo {
    std::string name;
    std::int64_t value = 0;
};

/// What the program knows of one class or enumeration, found by name or by `std::type_index`.
/// Lookups of members see the class's own members and what its bases declare non-private.
/// A namespace is listed too, by name only: its functions are its static methods.
struct TypeInfo {
    enum class Kind : std::uint8_t { Class, Enum, Namespace };

    Kind kind = Kind::Class;
    std::string name;     // Zarn::Outer::Inner → Inner
    std::string fullName; // Zarn::Outer::Inner
    std::type_index type = typeid(void);
    bool isAbstract = false;
    bool patchable = false;
    /// An enumeration whose values combine members (declared `[[clang::flag_enum]]`).
    bool isFlags = false;
    /// How an object value of this class knows its type; null for enumerations.
    const ObjectOps* ops = nullptr;
    /// Adds a new component of this class to an object, as `AddComponent<T>()` would; null unless
    /// the class is a component that can be made without arguments. Content files add components
    /// by class name through it.
    Component& (*addComponent)(GameObject& object) = nullptr;
    std::vector<BaseInfo> bases;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<MethodInfo> constructors;
    std::vector<EnumeratorInfo> enumerators;

    const FieldInfo* FindField(std::string_view fieldName) const;
    /// Every method of that name, overloads in declaration order; a class's own before its bases'.
    std::vector<const MethodInfo*> FindMethods(std::string_view methodName) const;
    /// The one method of that name taking that many arguments; throws when there are several.
    const MethodInfo* FindMethod(std::string_view methodName, std::optional<std::size_t> argCount = {}) const;

    /// The reflected bases, nearest first, as far as they are known.
    const TypeInfo* Base(std::size_t index = 0) const;
    bool IsA(const TypeInfo& other) const;
    /// A pointer to the object viewed as `target`, or null when it is not one.
    void* CastTo(void* object, const TypeInfo& target) const;

    /// A new object made with the constructor whose arguments fit; an owning object `Value`.
    Value Create(std::span<const Value> args = {}) const;
    bool CanCreate() const { return !constructors.empty(); }

    std::optional<std::string> EnumName(std::int64_t value) const;
    std::optional<std::int64_t> EnumValue(std::string_view enumeratorName) const;
};

/// The registry of every reflected type. The generated tables register themselves at start-up.
class Reflection {
public:
    static void Register(TypeInfo& info);

    /// By full name ("Zarn::Plane" or "Zarn.Plane"), or by short name when only one type has it.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <typename T>
    static const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    /// Like `Find`, but throws `ArgumentError` when there is no such type.
    static const TypeInfo& Get(std::string_view name);
    static std::vector<const TypeInfo*> All();
};

} // namespace engine
