#pragma once

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "engine/reflect/function_value.h"
#include "engine/scene/ref.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

// How C++ values cross into `engine::Value` and back. Numbers keep their exact width, enumerations
// become `EnumValue`s, text, vectors and quaternions become values of their own, `std::vector`
// becomes a list and a map keyed by text a dictionary. Objects of classes become object values:
// borrowed when they live somewhere already (an aliasing pointer that owns nothing), owning when
// they were made for the value. Generated tables and script calls use these.
namespace engine {

const struct TypeInfo* FindTypeInfo(std::type_index type);
/// The object viewed as `target`; throws `InvalidCastError` when it is not one, `NullReferenceError`
/// when the value is none.
void* CastObject(const Value& object, std::type_index target, const char* targetName);
/// The object operations of a reflected class, or null: how a borrowed object gets its own type.
const ObjectOps* ReflectedOps(std::type_index type);

namespace reflect_detail {
[[noreturn]] void ThrowNoValueForm(const char* typeName);
[[noreturn]] void ThrowWrongKind(const Value& value, const char* wanted);

/// A shared pointer to an object of a class (the shared containers of values are values of their own).
template <typename T>
struct SharedObject : std::false_type {};
/// A shared pointer to a class only declared here stays an object of its own.
template <typename T>
    struct SharedObject<std::shared_ptr<T>> : std::bool_constant < requires {
    sizeof(T);
} && std::is_class_v<T> && !std::same_as<std::remove_cv_t<T>, ValueList> &&
    !std::same_as<std::remove_cv_t<T>, ValueDict> && !std::same_as < std::remove_cv_t<T>,
    ByteDict >>{};
template <typename T>
constexpr bool kIsSharedObject = SharedObject<T>::value;
} // namespace reflect_detail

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

/// Equality that can be instantiated: the standard containers, pairs, tuples, optionals and variants
/// declare `==` for any element type, so their equality is left to identity.
template <typename T>
    struct StdWrapper : std::bool_constant < requires {
    typename T::value_type;
} || requires { typename T::first_type; }>{};
template <typename... A>
struct StdWrapper<std::variant<A...>> : std::true_type {};
template <typename... A>
struct StdWrapper<std::tuple<A...>> : std::true_type {};
template <typename T>
constexpr bool kSafeEquality = std::equality_comparable<T> && !StdWrapper<T>::value;

/// The object operations reflection gives a class: its type, its text forms and its equality.
template <typename T>
struct ReflectOps {
    static constexpr bool kHasText = requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    };
    static constexpr bool kHasFormat = requires(const T& t, std::string_view f) {
        { t.ToString(f) } -> std::convertible_to<std::string>;
    };
    static const std::type_info& Type() { return typeid(T); }
    static void Throw(void* p) { throw static_cast<T*>(p); }
    static std::string Text(const void* p) {
        if constexpr (kHasText)
            return static_cast<const T*>(p)->ToString();
        else
            return {};
    }
    static std::string Formatted(const void* p, std::string_view format) {
        if constexpr (kHasFormat)
            return static_cast<const T*>(p)->ToString(format);
        else
            return {};
    }
    static bool Equals(const void* a, const void* b) {
        if constexpr (kSafeEquality<T>)
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        else
            return a == b;
    }
    static inline const ObjectOps kOps{&Type, &Throw, kHasText ? &Text : nullptr, kHasFormat ? &Formatted : nullptr,
                                       kSafeEquality<T> ? &Equals : nullptr};
};

template <typename T>
struct IsValueForm;

/// Types that cross by value: each has a `Value` kind of its own (or is a `Value`).
template <typename T>
concept ValueScalar =
    std::is_arithmetic_v<T> || std::is_enum_v<T> || std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
    std::same_as<T, Value> || std::same_as<T, const char*> || std::same_as<T, EnumValue> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Quaternion> || std::same_as<T, ValueList> ||
    std::same_as<T, ValueDict> || std::same_as<T, ByteDict> || std::same_as<T, std::shared_ptr<ValueList>> ||
    std::same_as<T, std::shared_ptr<ValueDict>> || std::same_as<T, std::shared_ptr<ByteDict>> || IsValueForm<T>::value;

/// What a list or dictionary can hold: a value form, an object pointer, or a copyable object.
template <typename T>
constexpr bool kElement = ValueScalar<T> || (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) ||
                          (std::is_class_v<T> && !std::is_abstract_v<T> && kCopyable<T>);

template <typename T>
struct IsValueForm : std::false_type {};
/// A delegate crosses as a function value, a `Ref` as the object it names (none once it is gone).
template <typename R, typename... A>
struct IsValueForm<Delegate<R(A...)>> : std::true_type {};
template <typename T>
struct IsValueForm<Ref<T>> : std::true_type {};
template <typename T, typename A>
struct IsValueForm<std::vector<T, A>> : std::bool_constant<kElement<T>> {};
template <typename T, typename C, typename A>
struct IsValueForm<std::map<std::string, T, C, A>> : std::bool_constant<kElement<T>> {};
template <typename T, typename H, typename E, typename A>
struct IsValueForm<std::unordered_map<std::string, T, H, E, A>> : std::bool_constant<kElement<T>> {};

namespace reflect_detail {
/// The generation-checked id of a scene object or component, which a value of it carries so that
/// it reads as none once the object is destroyed; no id for any other object.
template <typename C>
ObjectId SceneIdOf(const C* object) {
    if constexpr (std::is_base_of_v<engine::Object, C>)
        return object->Id();
    else if constexpr (std::is_polymorphic_v<C>) {
        if (const auto* scene = dynamic_cast<const engine::Object*>(object))
            return scene->Id();
    }
    return {};
}
} // namespace reflect_detail

/// A borrowed object; a polymorphic object of a reflected class is viewed as its own most-derived class.
/// A scene object or component is held through its id, as a `Ref` would hold it.
template <typename T>
ObjectRef BorrowObject(T* object) {
    using C = std::remove_cv_t<T>;
    if (object == nullptr)
        return {};
    if constexpr (std::is_polymorphic_v<C>) {
        if (const ObjectOps* ops = ReflectedOps(typeid(*object)))
            return ObjectRef{
                std::shared_ptr<void>(std::shared_ptr<void>(), dynamic_cast<void*>(const_cast<C*>(object))), ops,
                reflect_detail::SceneIdOf<C>(object)};
    }
    return ObjectRef{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<C*>(object)), &ReflectOps<C>::kOps,
                     reflect_detail::SceneIdOf<C>(object)};
}

/// A borrowed object viewed as exactly `T`, whatever the object's own class.
template <typename T>
ObjectRef BorrowAs(T* object) {
    using C = std::remove_cv_t<T>;
    if (object == nullptr)
        return {};
    return ObjectRef{std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<C*>(object)), &ReflectOps<C>::kOps,
                     reflect_detail::SceneIdOf<C>(object)};
}

/// An object value that owns a new copy (or the moved-from contents) of `object`.
template <typename T>
Value OwnObject(T&& object) {
    using C = std::remove_cvref_t<T>;
    return Value(ObjectRef{std::make_shared<C>(std::forward<T>(object)), &ReflectOps<C>::kOps});
}

template <typename T>
Value ToValue(T&& value);

namespace reflect_detail {

template <typename Map, typename T>
Value MapToValue(T&& map) {
    auto dict = std::make_shared<ValueDict>();
    std::vector<typename Map::key_type> keys;
    for (auto& entry : map)
        keys.push_back(entry.first);
    // An unordered map is written in key order, so that the same contents give the same dictionary.
    if constexpr (!requires { typename Map::key_compare; })
        std::sort(keys.begin(), keys.end());
    for (const auto& key : keys) {
        if constexpr (std::is_lvalue_reference_v<T>)
            dict->Set(key, ToValue(map.find(key)->second));
        else
            dict->Set(key, ToValue(std::move(map.find(key)->second)));
    }
    return Value(std::move(dict));
}

template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <typename T>
struct DelegateTraits : std::false_type {};
template <typename R, typename... A>
struct DelegateTraits<Delegate<R(A...)>> : std::true_type {
    using Function = DelegateFunction<R, A...>;
    using Callable = FunctionCallable<R, A...>;
};
template <typename T>
constexpr bool kIsDelegate = DelegateTraits<T>::value;

template <typename T>
struct RefTraits : std::false_type {};
template <typename T>
struct RefTraits<Ref<T>> : std::true_type {
    using Target = T;
};
template <typename T>
constexpr bool kIsRef = RefTraits<T>::value;

/// A delegate as a function value; one that came from a script is that script's function again.
template <typename D>
Value DelegateToValue(const D& delegate) {
    using Traits = DelegateTraits<D>;
    if (!delegate.IsSet())
        return Value();
    if (const auto* script = dynamic_cast<const typename Traits::Callable*>(delegate.GetCallable().get()))
        return Value(std::const_pointer_cast<FunctionValue>(script->Function()));
    return Value(std::shared_ptr<FunctionValue>(std::make_shared<typename Traits::Function>(delegate)));
}

} // namespace reflect_detail

template <typename T>
Value ToValue(T&& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::same_as<D, Value>)
        return value;
    else if constexpr (std::same_as<D, std::string_view>)
        return Value(std::string(value));
    else if constexpr (std::same_as<D, ValueList> || std::same_as<D, ValueDict> || std::same_as<D, ByteDict>)
        return Value(std::make_shared<D>(std::forward<T>(value)));
    else if constexpr (reflect_detail::kIsDelegate<D>)
        return reflect_detail::DelegateToValue(value);
    else if constexpr (reflect_detail::kIsRef<D>)
        return Value(BorrowObject(value.Get()));
    else if constexpr (std::same_as<D, std::vector<bool>>) {
        auto list = std::make_shared<ValueList>();
        for (bool item : value)
            list->Add(Value(item));
        return Value(std::move(list));
    } else if constexpr (IsValueForm<D>::value && reflect_detail::IsVector<D>::value) {
        auto list = std::make_shared<ValueList>();
        list->Items().reserve(value.size());
        for (auto& item : value) {
            if constexpr (std::is_lvalue_reference_v<T>)
                list->Add(ToValue(item));
            else
                list->Add(ToValue(std::move(item)));
        }
        return Value(std::move(list));
    } else if constexpr (IsValueForm<D>::value)
        return reflect_detail::MapToValue<D>(std::forward<T>(value));
    else if constexpr (std::is_floating_point_v<D> && !std::same_as<D, float>)
        return Value(static_cast<double>(value));
    else if constexpr (std::is_integral_v<D> && !std::constructible_from<Value, D>)
        return Value(static_cast<std::int64_t>(value));
    else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D> || ValueScalar<D>)
        return Value(value);
    else if constexpr (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>)
        return Value(BorrowObject(value));
    else if constexpr (std::is_pointer_v<D> && std::same_as<std::remove_cv_t<std::remove_pointer_t<D>>, char>)
        return value == nullptr ? Value() : Value(std::string(value));
    else if constexpr (reflect_detail::kIsSharedObject<D>) {
        // Shares the object's ownership, viewed as its own class as a borrowed one would be.
        ObjectRef ref = BorrowObject(value.get());
        if (ref.pointer)
            ref.pointer = std::shared_ptr<void>(value, ref.pointer.get());
        return Value(std::move(ref));
    } else if constexpr (std::is_class_v<D> && std::is_lvalue_reference_v<T>)
        return Value(BorrowObject(&value));
    else if constexpr (std::is_class_v<D> && std::is_move_constructible_v<D>)
        return OwnObject(std::forward<T>(value));
    else
        reflect_detail::ThrowNoValueForm(typeid(D).name());
}

template <typename T>
T FromValue(const Value& value);

namespace reflect_detail {

template <typename T>
T NumberFrom(const Value& value) {
    constexpr bool kChar = std::same_as<T, char16_t> || std::same_as<T, char>;
    // A character may come as a one-character text, which is how scripts write one.
    const bool text = kChar && value.Type() == ValueType::String;
    if (!value.IsNumber() && !text && value.Type() != ValueType::Char && value.Type() != ValueType::Enum)
        ThrowWrongKind(value, "a number");
    if (value.Type() == ValueType::Enum)
        return static_cast<T>(value.Enum()->value);
    if constexpr (std::same_as<T, float>)
        return value.ToSingle();
    else if constexpr (std::same_as<T, double>)
        return value.ToDouble();
    else if constexpr (kChar)
        return static_cast<T>(value.ToChar());
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 1)
        return value.ToInt8();
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 2)
        return value.ToInt16();
    else if constexpr (std::is_signed_v<T> && sizeof(T) == 4)
        return value.ToInt32();
    else if constexpr (std::is_signed_v<T>)
        return static_cast<T>(value.ToInt64());
    else if constexpr (sizeof(T) == 1)
        return value.ToUInt8();
    else if constexpr (sizeof(T) == 2)
        return value.ToUInt16();
    else if constexpr (sizeof(T) == 4)
        return value.ToUInt32();
    else
        return static_cast<T>(value.ToUInt64());
}

template <typename E>
E EnumFrom(const Value& value) {
    using Under = std::underlying_type_t<E>;
    if (const EnumValue* e = value.Enum()) {
        if (e->type != std::type_index(typeid(E)))
            ThrowWrongKind(value, Value::ShortTypeName(typeid(E)).c_str());
        return static_cast<E>(static_cast<Under>(e->value));
    }
    if (value.Type() == ValueType::String) {
        // Scripts may name a member ("Desert", or "A, B" for flags).
        auto parsed = EnumTypes::Parse(typeid(E), value.Get<std::string>(), false);
        if (!parsed)
            throw FormatError("\"" + value.Get<std::string>() + "\" names no member of " + typeid(E).name() + ".");
        return static_cast<E>(static_cast<Under>(*parsed));
    }
    return static_cast<E>(NumberFrom<Under>(value));
}

// A vector from its own kind, or from a dictionary with x, y (z, w) numbers: what a Lua table gives.
template <typename V>
V VectorFrom(const Value& value) {
    if (value.Is<V>())
        return value.Get<V>();
    if (auto dict = value.AsDict()) {
        auto part = [&](const char* name) { return dict->At(name).ToSingle(); };
        if constexpr (std::same_as<V, Vector2>)
            return V{part("x"), part("y")};
        else if constexpr (std::same_as<V, Vector3>)
            return V{part("x"), part("y"), part("z")};
        else
            return V{part("x"), part("y"), part("z"), part("w")};
    }
    if (value.Object() != nullptr)
        return *static_cast<V*>(CastObject(value, typeid(V), typeid(V).name()));
    ThrowWrongKind(value, Value::ShortTypeName(typeid(V)).c_str());
}

/// A delegate from a function value (none gives an empty delegate). A function that came from
/// a delegate of the same signature gives that delegate back.
template <typename D>
D DelegateFrom(const Value& value) {
    using Traits = DelegateTraits<D>;
    if (value.IsNone())
        return D();
    std::shared_ptr<FunctionValue> function = value.AsObject<FunctionValue>();
    if (!function)
        ThrowWrongKind(value, "a function");
    if (const auto* own = dynamic_cast<const typename Traits::Function*>(function.get()))
        return own->Get();
    return D(std::shared_ptr<typename D::Callable>(std::make_shared<typename Traits::Callable>(std::move(function))));
}

template <typename C>
std::shared_ptr<C> ContainerFrom(const Value& value) {
    std::shared_ptr<C> found;
    if constexpr (std::same_as<C, ValueList>)
        found = value.AsList();
    else if constexpr (std::same_as<C, ValueDict>)
        found = value.AsDict();
    else
        found = value.AsByteDict();
    if (!found && !value.IsNone())
        ThrowWrongKind(value, std::same_as<C, ValueList> ? "a list" : "a dictionary");
    return found;
}

template <typename Vec>
Vec VectorListFrom(const Value& value) {
    Vec result;
    if (value.IsNone())
        return result;
    // An empty Lua table reads as a list; it is an empty dictionary just as well.
    if (auto dict = value.AsDict(); dict && dict->Empty())
        return result;
    auto list = ContainerFrom<ValueList>(value);
    result.reserve(list->Count());
    for (const Value& item : *list)
        result.push_back(FromValue<typename Vec::value_type>(item));
    return result;
}

template <typename Map>
Map MapFrom(const Value& value) {
    Map result;
    if (value.IsNone())
        return result;
    if (auto list = value.AsList(); list && list->Empty())
        return result;
    auto dict = ContainerFrom<ValueDict>(value);
    for (const auto& entry : *dict)
        result.emplace(entry.key, FromValue<typename Map::mapped_type>(entry.value));
    return result;
}

} // namespace reflect_detail

template <typename T>
T FromValue(const Value& value) {
    if constexpr (std::same_as<T, Value>)
        return value;
    else if constexpr (std::same_as<T, bool>) {
        if (!value.Is<bool>())
            reflect_detail::ThrowWrongKind(value, "a boolean");
        return value.Get<bool>();
    } else if constexpr (std::is_enum_v<T>)
        return reflect_detail::EnumFrom<T>(value);
    else if constexpr (std::is_arithmetic_v<T>)
        return reflect_detail::NumberFrom<T>(value);
    else if constexpr (std::same_as<T, EnumValue>) {
        if (const EnumValue* e = value.Enum())
            return *e;
        reflect_detail::ThrowWrongKind(value, "an enumeration");
    } else if constexpr (std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Quaternion>)
        return reflect_detail::VectorFrom<T>(value);
    else if constexpr (reflect_detail::kIsDelegate<T>)
        return reflect_detail::DelegateFrom<T>(value);
    else if constexpr (reflect_detail::kIsRef<T>)
        return T(FromValue<typename reflect_detail::RefTraits<T>::Target*>(value));
    else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view> ||
                       std::same_as<T, const char*>) {
        if (!value.Is<std::string>())
            reflect_detail::ThrowWrongKind(value, "a text");
        // A view into the value's own text: valid while the value lives.
        if constexpr (std::same_as<T, const char*>)
            return value.Get<std::string>().c_str();
        else
            return value.Get<std::string>();
    } else if constexpr (std::same_as<T, std::shared_ptr<ValueList>> || std::same_as<T, std::shared_ptr<ValueDict>> ||
                         std::same_as<T, std::shared_ptr<ByteDict>>)
        return reflect_detail::ContainerFrom<typename T::element_type>(value);
    else if constexpr (std::same_as<T, ValueList> || std::same_as<T, ValueDict> || std::same_as<T, ByteDict>) {
        auto found = reflect_detail::ContainerFrom<T>(value);
        return found ? *found : T();
    } else if constexpr (IsValueForm<T>::value && reflect_detail::IsVector<T>::value)
        return reflect_detail::VectorListFrom<T>(value);
    else if constexpr (IsValueForm<T>::value)
        return reflect_detail::MapFrom<T>(value);
    else if constexpr (std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>>) {
        using C = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (value.IsNone())
            return nullptr;
        return static_cast<T>(CastObject(value, typeid(C), typeid(C).name()));
    } else if constexpr (reflect_detail::kIsSharedObject<T>) {
        using C = std::remove_cv_t<typename T::element_type>;
        if (value.IsNone())
            return nullptr;
        return T(value.Object()->pointer, static_cast<C*>(CastObject(value, typeid(C), typeid(C).name())));
    } else if constexpr (std::is_class_v<T> && kCopyable<T>) {
        return *static_cast<T*>(CastObject(value, typeid(T), typeid(T).name()));
    } else {
        reflect_detail::ThrowNoValueForm(typeid(T).name());
    }
}

namespace reflect_detail {

/// Names any type spelling, function pointers included, in a declaration.
template <typename T>
using Id = T;

template <typename T>
[[noreturn]] T NoValueForm() {
    ThrowNoValueForm(typeid(std::remove_cvref_t<T>).name());
}

/// An argument from a value, in the form a parameter of type `T` binds to.
template <typename T>
decltype(auto) Arg(std::span<const Value> args, std::size_t index) {
    using D = std::remove_cvref_t<T>;
    constexpr bool kMutableRef = std::is_lvalue_reference_v<T> && !std::is_const_v<std::remove_reference_t<T>>;
    if constexpr (std::is_class_v<D> && !ValueScalar<D> && !kIsSharedObject<D>) {
        const Value& value = args[index];
        if (value.IsNone())
            throw NullReferenceError(std::string("Argument ") + std::to_string(index + 1) + " of type " +
                                     typeid(D).name() + " is none.");
        D& object = *static_cast<D*>(CastObject(value, typeid(D), typeid(D).name()));
        if constexpr (std::is_reference_v<T> || kCopyable<D>)
            return static_cast<std::conditional_t<std::is_reference_v<T>, T, D&>>(object);
        else
            return NoValueForm<T>();
    } else if constexpr (kMutableRef) {
        return NoValueForm<T>();
    } else if constexpr (ValueScalar<D> || kIsSharedObject<D> ||
                         (std::is_pointer_v<D> && std::is_class_v<std::remove_pointer_t<D>>)) {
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

template <typename R, typename... Args>
Value DelegateFunction<R, Args...>::Call(std::span<const Value> args) const {
    reflect_detail::CheckArgCount(args, sizeof...(Args), "A delegate");
    return [&]<std::size_t... I>(std::index_sequence<I...>) {
        return reflect_detail::Ret<R>([&]() -> R { return _delegate(reflect_detail::Arg<Args>(args, I)...); });
    }(std::index_sequence_for<Args...>{});
}

template <typename R, typename... Args>
R FunctionCallable<R, Args...>::Invoke(Args... args) {
    const std::array<Value, sizeof...(Args)> values{ToValue(args)...};
    const Value result = _function->Call(values);
    if constexpr (!std::is_void_v<R>) {
        if constexpr (std::is_reference_v<R>)
            return reflect_detail::NoValueForm<R>();
        else
            return FromValue<std::remove_cv_t<R>>(result);
    }
}

} // namespace engine
