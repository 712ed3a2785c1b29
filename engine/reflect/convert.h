#pragma once

#include "engine/base/errors.h"
#include "engine/base/value.h"

#include <concepts>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

// How C++ values cross into `engine::Value` and back. Scalars, enumerations and text become values of
// their own; objects of classes become object references, borrowed when they live somewhere already
// and owning when they were made for the value. Generated tables and script calls use these.
namespace engine {

const struct TypeInfo* FindTypeInfo(std::type_index type);
/// The object viewed as `target`; throws `InvalidCastError` when it is not one, `NullReferenceError`
/// when the reference is empty.
void* CastObject(const ObjectRef& object, std::type_index target, const char* targetName);

/// Copyable for real: standard containers claim to be copyable even when what they hold is not.
template <typename T>
struct RealCopy : std::bool_constant<std::is_copy_constructible_v<T>> {};
template <typename A, typename B>
struct RealCopy<std::pair<A, B>> : std::bool_constant<RealCopy<std::remove_const_t<A>>::value && RealCopy<B>::value> {};
template <typename T>
    requires requires { typename T::value_type; } && (!std::same_as<typename T::value_type, T>)
struct RealCopy<T> : std::bool_constant<std::is_copy_constructible_v<T> &&
                                        RealCopy<std::remove_const_t<typename T::value_type>>::value> {};
template <typename T>
constexpr bool kCopyable = RealCopy<std::remove_cv_t<T>>::value;

template <typename T>
concept ValueScalar = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> ||
                      std::same_as<T, std::string_view> || std::same_as<T, Value> || std::same_as<T, const char*>;

/// A borrowed reference to an object; a polymorphic object is viewed as its own most-derived class.
template <typename T>
ObjectRef BorrowObject(T* object) {
    if (object == nullptr)
        return {};
    if constexpr (std::is_polymorphic_v<T>)
        return ObjectRef{dynamic_cast<void*>(const_cast<std::remove_cv_t<T>*>(object)), typeid(*object), nullptr};
    else
        return ObjectRef{const_cast<std::remove_cv_t<T>*>(object), typeid(T), nullptr};
}

/// A borrowed reference viewed as exactly `T`, whatever the object's own class.
template <typename T>
ObjectRef BorrowAs(T* object) {
    return ObjectRef{const_cast<std::remove_cv_t<T>*>(object), typeid(std::remove_cv_t<T>), nullptr};
}

template <typename T>
Value ToValue(T&& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::same_as<D, Value>)
        return value;
    else if constexpr (std::same_as<D, bool>)
        return Value(static_cast<bool>(value));
    else if constexpr (std::is_enum_v<D>)
        return Value(static_cast<std::int64_t>(value));
    else if constexpr (std::is_integral_v<D>)
        return Value(static_cast<std::int64_t>(value));
    else if constexpr (std::is_floating_point_v<D>)
        return Value(static_cast<double>(value));
    else if constexpr (std::same_as<D, std::string> || std::same_as<D, std::string_view>)
        return Value(std::string(value));
    else if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>)
        return value == nullptr ? Value() : Value(BorrowObject(value));
    else if constexpr (std::is_pointer_v<D> && std::same_as<std::remove_cv_t<std::remove_pointer_t<D>>, char>)
        return value == nullptr ? Value() : Value(std::string(value));
    else if constexpr (std::is_class_v<D> && std::is_lvalue_reference_v<T>)
        return Value(BorrowObject(&value));
    else if constexpr (std::is_class_v<D> && std::is_move_constructible_v<D>) {
        auto owner = std::make_shared<D>(std::forward<T>(value));
        ObjectRef ref = BorrowObject(owner.get());
        ref.owner = std::move(owner);
        return Value(std::move(ref));
    } else {
        throw InvalidCastError(std::string("A value of type ") + typeid(D).name() + " has no dynamic form.");
    }
}

template <typename T>
T FromValue(const Value& value) {
    if constexpr (std::same_as<T, Value>)
        return value;
    else if constexpr (std::same_as<T, bool>)
        return value.AsBool();
    else if constexpr (std::is_enum_v<T>)
        return static_cast<T>(value.AsInt());
    else if constexpr (std::is_integral_v<T>)
        return static_cast<T>(value.AsInt());
    else if constexpr (std::is_floating_point_v<T>)
        return static_cast<T>(value.AsDouble());
    else if constexpr (std::same_as<T, std::string>)
        return value.AsString();
    else if constexpr (std::same_as<T, std::string_view> || std::same_as<T, const char*>) {
        // A view into the value's own text: valid while the value lives.
        if constexpr (std::same_as<T, const char*>)
            return value.AsString().c_str();
        else
            return value.AsString();
    } else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        using C = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value.IsNull())
            return nullptr;
        return static_cast<T>(CastObject(value.AsObject(), typeid(C), typeid(C).name()));
    } else if constexpr (std::is_class_v<T> && kCopyable<T>) {
        if (value.IsNull())
            throw NullReferenceError(std::string("Expected an object of type ") + typeid(T).name() + ", got null.");
        return *static_cast<T*>(CastObject(value.AsObject(), typeid(T), typeid(T).name()));
    } else {
        throw InvalidCastError(std::string("A value of type ") + typeid(T).name() + " has no dynamic form.");
    }
}

/// Whether `T` can be made from a `Value` (a parameter) and turned into one (a result).
template <typename T>
constexpr bool kValueReadable =
    ValueScalar<std::remove_cvref_t<T>> ||
    (std::is_pointer_v<std::remove_cvref_t<T>> && std::is_class_v<std::remove_pointer_t<std::remove_cvref_t<T>>>) ||
    std::is_class_v<std::remove_cvref_t<T>>;

namespace reflect_detail {

/// Names any type spelling, function pointers included, in a declaration.
template <typename T>
using Id = T;

[[noreturn]] void ThrowNoValueForm(const char* typeName);

template <typename T>
[[noreturn]] T NoValueForm() {
    ThrowNoValueForm(typeid(std::remove_cvref_t<T>).name());
}

/// An argument from a value, in the form a parameter of type `T` binds to.
template <typename T>
decltype(auto) Arg(std::span<const Value> args, std::size_t index) {
    using D = std::remove_cvref_t<T>;
    constexpr bool kMutableRef = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
    if constexpr (std::is_class_v<D> && !ValueScalar<D>) {
        const Value& value = args[index];
        if (value.IsNull())
            throw NullReferenceError(std::string("Argument ") + std::to_string(index + 1) + " of type " +
                                     typeid(D).name() + " is null.");
        D& object = *static_cast<D*>(CastObject(value.AsObject(), typeid(D), typeid(D).name()));
        if constexpr (std::is_reference_v<T> || kCopyable<D>)
            return static_cast<std::conditional_t<std::is_reference_v<T>, T, D&>>(object);
        else
            return NoValueForm<T>();
    } else if constexpr (kMutableRef) {
        return NoValueForm<T>();
    } else if constexpr (ValueScalar<D> || (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>)) {
        return FromValue<D>(args[index]);
    } else {
        return NoValueForm<D>();
    }
}

/// Runs a call and turns its result into a value.
template <typename R, typename F>
Value Ret(F&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return Value();
    } else {
        return ToValue<R>(call());
    }
}

/// Checks the argument count before a call.
void CheckArgCount(std::span<const Value> args, std::size_t expected, const char* method);

} // namespace reflect_detail
} // namespace engine
