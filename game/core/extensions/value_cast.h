#pragma once

#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

namespace Zarn::Extensions::detail {

template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

/// Texts, containers, callbacks and instances of classes: a stored none reads as their empty value.
/// Everything else (numbers, enumerations, vectors and other plain structs such as `Coord`) is a
/// value kind, which has no empty value of its own.
template <typename T>
constexpr bool kIsObjectKind = std::is_same_v<T, engine::Value> || std::is_same_v<T, std::string> ||
                               IsSharedPtr<T>::value || !std::is_trivially_copyable_v<T>;

/// The integer type a value kind is stored as, for the enumeration-to-integer casts.
template <typename T>
constexpr engine::ValueType kUnderlyingType = [] {
    if constexpr (std::is_enum_v<T>)
        return engine::detail::IntegerType<std::underlying_type_t<T>>();
    else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char16_t>)
        return engine::detail::IntegerType<T>();
    else
        return engine::ValueType::None;
}();

/// The value when it is an instance of `T`: exactly `T`, or for a shared class a class derived from
/// it. Containers, texts and `Value` itself count as object kinds; none is never an instance.
template <typename T>
std::optional<T> AsInstance(const engine::Value& v) {
    if constexpr (std::is_same_v<T, engine::Value>) {
        return v;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::ValueList>>) {
        if (auto list = v.AsList())
            return list;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::ValueDict>>) {
        if (auto dict = v.AsDict())
            return dict;
        return std::nullopt;
    } else if constexpr (std::is_same_v<T, std::shared_ptr<engine::ByteDict>>) {
        if (auto dict = v.AsByteDict())
            return dict;
        return std::nullopt;
    } else if constexpr (IsSharedPtr<T>::value) {
        if (auto object = v.AsObject<typename T::element_type>())
            return object;
        return std::nullopt;
    } else {
        if (v.Is<T>())
            return v.Get<T>();
        return std::nullopt;
    }
}

/// A cast that changes no representation: the same type, an enumeration and its underlying
/// integer type either way round, two enumerations over the same integer type, or an instance
/// of the wanted class. Anything else throws `InvalidCastError`.
template <typename T>
T Cast(const engine::Value& v) {
    if (auto instance = AsInstance<T>(v))
        return *instance;
    constexpr engine::ValueType kUnder = kUnderlyingType<T>;
    if constexpr (kUnder != engine::ValueType::None) {
        if (const engine::EnumValue* e = v.Enum(); e && e->underlying == kUnder)
            return static_cast<T>(e->value);
        if constexpr (std::is_enum_v<T>) {
            if (v.Type() == kUnder)
                return static_cast<T>(v.Get<std::underlying_type_t<T>>());
        }
    }
    if constexpr (!std::is_same_v<T, engine::Value>)
        v.Get<T>(); // throws the cast error, naming both types
    throw engine::InvalidCastError("Specified cast is not valid.");
}

} // namespace Zarn::Extensions::detail
