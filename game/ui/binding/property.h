#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/bound_member.h"
#include "game/ui/binding/listener_list.h"

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Zarn {

/// A change listener of a binding property: told whether the write was forced.
using NotifyPropertyChanged = engine::Delegate<void(bool)>;

/// One observable value of a model, seen without its value type: what a lookup by path returns
/// and what a binding subscribes to. Listeners run synchronously inside the write that changed
/// the value, after the new value is stored.
class PropertyBase : public BindableMember {
public:
    virtual ~PropertyBase();

    /// Exactly the value type, with no conversion and no base types.
    virtual bool IsOfType(const std::type_info& type) const = 0;
    /// The property's class name, for messages ("IntProperty", "Property<string>").
    virtual std::string ClassName() const = 0;

    ListenerList<bool> OnChange;

protected:
    void ValueChanged(bool forceChange) { OnChange.Invoke(forceChange); }
};

namespace property_detail {

template <typename T>
struct IsSharedPointer : std::false_type {};
template <typename T>
struct IsSharedPointer<std::shared_ptr<T>> : std::true_type {};

// Numbers, enumerations, vectors, colours and quaternions are values; texts, shared objects and
// lists are references, with a null state of their own.
template <typename T>
constexpr bool kIsValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, engine::Vector2> ||
                          std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector4> ||
                          std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Quaternion>;

inline bool SameFloat(float a, float b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
inline bool SameFloat(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

// The type's own equality, except that NaN equals NaN, which keeps a NaN from notifying forever.
template <typename T>
bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return SameFloat(a, b);
    else if constexpr (std::is_same_v<T, engine::Vector2>)
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y);
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z);
    else if constexpr (std::is_same_v<T, engine::Vector4> || std::is_same_v<T, engine::Quaternion>)
        return SameFloat(a.x, b.x) && SameFloat(a.y, b.y) && SameFloat(a.z, b.z) && SameFloat(a.w, b.w);
    else if constexpr (std::is_same_v<T, engine::Color>)
        return SameFloat(a.r, b.r) && SameFloat(a.g, b.g) && SameFloat(a.b, b.b) && SameFloat(a.a, b.a);
    else if constexpr (std::equality_comparable<T>)
        return a == b;
    else
        return &a == &b;
}

template <typename T>
T Zero() {
    if constexpr (std::is_same_v<T, engine::Quaternion>)
        return engine::Quaternion{0, 0, 0, 0};
    else
        return T{};
}

std::string ValueTypeName(const std::type_info& type);

} // namespace property_detail

/// A binding property holding a T. Writes go through `SetValue`, which notifies only when the
/// value really changed, and drops a write made while the property is already notifying (a
/// listener, or a two-way binding echoing the value back) unless that write is forced.
/// A text or object property starts as null, which differs from the empty text; a value property
/// starts at zero.
template <typename T>
class Property : public PropertyBase {
public:
    Property() : Value(property_detail::Zero<T>()) {}
    explicit Property(T value) : Value(std::move(value)), _null(false) {}

    T Value;

    const T& GetValue() const { return Value; }

    /// The only notifying write. An equal value stores nothing and notifies nobody, forced or not;
    /// forcing only passes the re-entrancy guard and tells the listeners.
    virtual void SetValue(T value, bool forceChange = false) {
        if (_changing && !forceChange)
            return;
        ChangeGuard guard(_changing);
        bool changed;
        if constexpr (kIsValue)
            changed = IsValueDifferent(value);
        else
            changed = IsNull() || IsNullValue(value) ? IsNull() != IsNullValue(value) : IsClassDifferent(value);
        if (!changed)
            return;
        Value = std::move(value);
        _null = IsNullValue(Value);
        ValueChanged(forceChange);
    }

    /// For a text or object property: the null state, which notifies when the value was not null.
    void SetNull(bool forceChange = false) {
        if constexpr (!kIsValue) {
            if (_changing && !forceChange)
                return;
            ChangeGuard guard(_changing);
            if (IsNull())
                return;
            Value = T{};
            _null = true;
            ValueChanged(forceChange);
        }
    }

    /// A reference-typed property holding nothing; never true for a value type.
    bool IsNull() const {
        if constexpr (kIsValue)
            return false;
        else
            return _null || IsNullValue(Value);
    }

    virtual bool IsValueDifferent(const T& value) const { return !property_detail::Same(Value, value); }
    bool IsClassDifferent(const T& value) const { return !property_detail::Same(Value, value); }

    bool IsOfType(const std::type_info& type) const override { return type == typeid(T); }
    std::string ClassName() const override { return "Property<" + property_detail::ValueTypeName(typeid(T)) + ">"; }

private:
    static constexpr bool kIsValue = property_detail::kIsValue<T>;

    static bool IsNullValue(const T& value) {
        if constexpr (property_detail::IsSharedPointer<T>::value)
            return value == nullptr;
        else
            return false;
    }

    // One flag, not a depth count: a forced write inside a listener clears it on its way out.
    struct ChangeGuard {
        explicit ChangeGuard(bool& flag) : _flag(flag) { _flag = true; }
        ~ChangeGuard() { _flag = false; }
        bool& _flag;
    };

    bool _changing = false;
    bool _null = !kIsValue;
};

} // namespace Zarn
