#pragma once

#include "engine/base/errors.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <variant>

namespace engine {

class Value;
class ValueList;
struct ObjectRef;
template <typename Key>
class OrderedDict;
/// String-keyed dictionary of values in insertion order: JSON objects, replies, page parameters.
using ValueDict = OrderedDict<std::string>;
/// Byte-keyed dictionary of values: the parameter tables of room events.
using ByteDict = OrderedDict<std::uint8_t>;

/// The exact run-time type a value holds. The order is the storage order; do not reorder.
enum class ValueType : std::uint8_t {
    None,
    Bool,
    Int8,
    Int16,
    Int32,
    Int64,
    UInt8,
    UInt16,
    UInt32,
    UInt64,
    Float,
    Double,
    Char,
    Enum,
    Vector2,
    Vector3,
    Quaternion,
    String,
    List,
    Dict,
    ByteDict,
    Object,
};

/// An enumeration value: which enumeration, its underlying integer type and its integer.
/// Names come from `EnumTypes`, where reflection registers each enumeration.
struct EnumValue {
    std::type_index type = typeid(void);
    ValueType underlying = ValueType::Int32;
    std::int64_t value = 0; // an unsigned 64-bit underlying value is kept as its bits

    friend bool operator==(const EnumValue&, const EnumValue&) = default;
};

/// What a value needs to know of an object's C++ type without knowing the type.
struct ObjectOps {
    const std::type_info& (*type)();
    /// Throws the object's pointer, so that a catch can test for any public base class.
    void (*throwPointer)(void*);
    /// The object's own text form; null when its type has no `ToString()`.
    std::string (*toString)(const void*);
    /// The object's own formatted text form, `ToString(format)`; null when it has none.
    std::string (*toFormatted)(const void*, std::string_view);
    /// The type's own equality; null when it has none (then identity decides).
    bool (*equals)(const void*, const void*);
};

namespace detail {

template <typename T>
struct SharedElement {
    using Type = void;
};
template <typename T>
struct SharedElement<std::shared_ptr<T>> {
    using Type = T;
};

template <typename T>
constexpr bool kIsShared = !std::is_void_v<typename SharedElement<std::remove_cvref_t<T>>::Type>;

template <typename T>
constexpr bool kIsContainer =
    std::is_same_v<T, ValueList> || std::is_same_v<T, ValueDict> || std::is_same_v<T, ByteDict>;

template <typename T>
constexpr ValueType IntegerType() {
    if constexpr (std::is_signed_v<T>) {
        if constexpr (sizeof(T) == 1)
            return ValueType::Int8;
        else if constexpr (sizeof(T) == 2)
            return ValueType::Int16;
        else if constexpr (sizeof(T) == 4)
            return ValueType::Int32;
        else
            return ValueType::Int64;
    } else {
        if constexpr (sizeof(T) == 1)
            return ValueType::UInt8;
        else if constexpr (sizeof(T) == 2)
            return ValueType::UInt16;
        else if constexpr (sizeof(T) == 4)
            return ValueType::UInt32;
        else
            return ValueType::UInt64;
    }
}

/// The kind a C++ type is stored as; `Object` for everything that is boxed.
template <typename U>
constexpr ValueType StoredType() {
    using T = std::remove_cvref_t<U>;
    if constexpr (std::is_same_v<T, bool>)
        return ValueType::Bool;
    else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char16_t>)
        return ValueType::Char;
    else if constexpr (std::is_integral_v<T>)
        return IntegerType<T>();
    else if constexpr (std::is_same_v<T, float>)
        return ValueType::Float;
    else if constexpr (std::is_same_v<T, double>)
        return ValueType::Double;
    else if constexpr (std::is_enum_v<T>)
        return ValueType::Enum;
    else if constexpr (std::is_same_v<T, Vector2>)
        return ValueType::Vector2;
    else if constexpr (std::is_same_v<T, Vector3>)
        return ValueType::Vector3;
    else if constexpr (std::is_same_v<T, Quaternion>)
        return ValueType::Quaternion;
    else if constexpr (std::is_same_v<T, std::string>)
        return ValueType::String;
    else if constexpr (std::is_same_v<T, ValueList> || std::is_same_v<T, std::shared_ptr<ValueList>>)
        return ValueType::List;
    else if constexpr (std::is_same_v<T, ValueDict> || std::is_same_v<T, std::shared_ptr<ValueDict>>)
        return ValueType::Dict;
    else if constexpr (std::is_same_v<T, ByteDict> || std::is_same_v<T, std::shared_ptr<ByteDict>>)
        return ValueType::ByteDict;
    else
        return ValueType::Object;
}

template <typename T>
concept Boxable = !std::is_same_v<T, Value> && std::is_class_v<T> && !kIsShared<T> && !kIsContainer<T> &&
                  !std::is_same_v<T, std::string> && !std::is_same_v<T, std::string_view> &&
                  !std::is_same_v<T, Vector2> && !std::is_same_v<T, Vector3> && !std::is_same_v<T, Quaternion> &&
                  !std::is_same_v<T, EnumValue> && !std::is_same_v<T, ObjectRef> && std::copy_constructible<T>;

template <typename T>
struct OpsOf {
    static const std::type_info& Type() { return typeid(T); }
    static void Throw(void* p) { throw static_cast<T*>(p); }
    static std::string Text(const void* p) {
        if constexpr (requires(const T& t) {
                          { t.ToString() } -> std::convertible_to<std::string>;
                      })
            return static_cast<const T*>(p)->ToString();
        else
            return {};
    }
    static constexpr bool kHasFormat = requires(const T& t, std::string_view f) {
        { t.ToString(f) } -> std::convertible_to<std::string>;
    };
    static std::string Formatted(const void* p, std::string_view format) {
        if constexpr (kHasFormat)
            return static_cast<const T*>(p)->ToString(format);
        else
            return {};
    }
    static bool Equals(const void* a, const void* b) {
        if constexpr (std::equality_comparable<T>)
            return *static_cast<const T*>(a) == *static_cast<const T*>(b);
        else
            return a == b;
    }
    static constexpr bool kHasText = requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    };
    static inline const ObjectOps kOps{&Type, std::is_class_v<T> ? &Throw : nullptr, kHasText ? &Text : nullptr,
                                       kHasFormat ? &Formatted : nullptr,
                                       std::equality_comparable<T> ? &Equals : nullptr};
};

} // namespace detail

/// A shared pointer to any C++ object together with what its type needs at run time. A scene
/// object or component is never owned: its value also carries the object's generation-checked id,
/// and once the object is destroyed the value reads as none, so nothing reaches freed memory.
struct ObjectRef {
    std::shared_ptr<void> pointer;
    const ObjectOps* ops = nullptr;
    ObjectId sceneId;

    std::type_index Type() const { return ops->type(); }
    /// A scene object or component that has been destroyed since the value was made.
    bool IsGone() const { return sceneId && ObjectTable::Resolve(sceneId) == nullptr; }
};

/// One dynamic value with an exact run-time type. Numbers keep their width (an Int32 is never an
/// Int64), lists and dictionaries are shared (copying a value shares its container, as references
/// do), and any other C++ object is held by a shared pointer with its type. JSON, page parameters,
/// room events, stores and Lua all speak in values.
///
/// `Get<T>` reads the exact type and throws `InvalidCastError` otherwise; the `To...` conversions
/// follow the invariant culture's rules: numbers convert between widths with rounding half to
/// even and fail out of range, texts are parsed strictly.
class Value {
public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : _data(v) {}
    Value(char v) : _data(static_cast<char16_t>(static_cast<unsigned char>(v))) {}
    Value(char16_t v) : _data(v) {}
    template <std::integral T>
        requires(!std::is_same_v<T, bool> && !std::is_same_v<T, char> && !std::is_same_v<T, char16_t> &&
                 !std::is_same_v<T, wchar_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, char8_t>)
    Value(T v) {
        SetInteger<T>(v);
    }
    Value(float v) : _data(v) {}
    Value(double v) : _data(v) {}
    Value(Vector2 v) : _data(v) {}
    Value(Vector3 v) : _data(v) {}
    Value(Quaternion v) : _data(v) {}
    Value(std::string v) : _data(std::move(v)) {}
    Value(std::string_view v) : _data(std::string(v)) {}
    Value(const char* v) : _data(std::string(v ? v : "")) {}
    Value(std::shared_ptr<ValueList> v);
    Value(std::shared_ptr<ValueDict> v);
    Value(std::shared_ptr<ByteDict> v);
    Value(EnumValue v) : _data(v) {}
    /// An object with its type as the caller describes it (reflection views objects so); an empty
    /// pointer is none. A borrowed object is an aliasing pointer that owns nothing.
    explicit Value(ObjectRef object);
    template <typename E>
        requires std::is_enum_v<E>
    Value(E v) {
        using Under = std::underlying_type_t<E>;
        _data = EnumValue{typeid(E), detail::IntegerType<Under>(), static_cast<std::int64_t>(static_cast<Under>(v))};
    }
    /// Any other shared object; an empty pointer is none.
    template <typename T>
        requires(!detail::kIsContainer<T>)
    Value(std::shared_ptr<T> object) {
        if (object)
            _data = ObjectRef{std::const_pointer_cast<std::remove_const_t<T>>(std::move(object)),
                              &detail::OpsOf<std::remove_const_t<T>>::kOps};
    }
    /// Any other copyable class is boxed: held as a shared object of exactly its type.
    template <typename T>
        requires detail::Boxable<std::remove_cvref_t<T>>
    Value(T&& v) {
        using U = std::remove_cvref_t<T>;
        _data = ObjectRef{std::make_shared<U>(std::forward<T>(v)), &detail::OpsOf<U>::kOps};
    }
    template <typename T>
    Value(T*) = delete; // a raw pointer would silently become a bool

    static Value NewList();
    static Value NewDict();
    static Value NewByteDict();

    /// A destroyed scene object reads as none.
    ValueType Type() const { return static_cast<ValueType>(Data().index()); }
    bool IsNone() const { return Type() == ValueType::None; }
    /// Any integer type, either signedness.
    bool IsInteger() const;
    /// An integer, float or double.
    bool IsNumber() const;
    /// The C++ type of an enumeration value or object; `typeid(Value)` for the other kinds.
    std::type_index RuntimeType() const;
    /// The short name of the run-time type: "Int32", "String", "List", an enumeration's or a
    /// class's name without namespace; "Object" for none.
    std::string TypeName() const;
    /// A C++ type's name without its namespaces ("Coord" for Zarn::Coord).
    static std::string ShortTypeName(std::type_index type);

    /// Whether the value holds exactly `T` (an enumeration of exactly that type; for an object, a
    /// shared pointer to exactly that class or the boxed class itself).
    template <typename T>
    bool Is() const;
    /// The value as exactly `T`; throws `InvalidCastError` for any other type.
    template <typename T>
    decltype(auto) Get() const;
    /// The value when it holds exactly `T`, else nothing.
    template <typename T>
    std::optional<T> TryGet() const {
        if (!Is<T>())
            return std::nullopt;
        return Get<T>();
    }

    /// The shared list, dictionary or byte dictionary; null for any other kind.
    std::shared_ptr<ValueList> AsList() const;
    std::shared_ptr<ValueDict> AsDict() const;
    std::shared_ptr<ByteDict> AsByteDict() const;
    /// The held object as `T` when it is a `T` or derives from it publicly; else null.
    template <typename T>
    std::shared_ptr<T> AsObject() const;
    /// The held object; null for other kinds and for a destroyed scene object.
    const ObjectRef* Object() const { return IsGone() ? nullptr : std::get_if<ObjectRef>(&_data); }
    const EnumValue* Enum() const { return std::get_if<EnumValue>(&_data); }

    // The general conversions. They throw InvalidCastError for a kind that does not convert,
    // FormatError for a text that does not parse and OverflowError outside the target's range.
    bool ToBool() const;
    char16_t ToChar() const;
    std::int8_t ToInt8() const;
    std::int16_t ToInt16() const;
    std::int32_t ToInt32() const;
    std::int64_t ToInt64() const;
    std::uint8_t ToUInt8() const;
    std::uint16_t ToUInt16() const;
    std::uint32_t ToUInt32() const;
    std::uint64_t ToUInt64() const;
    float ToSingle() const;
    double ToDouble() const;
    // The same conversions, giving nothing where the ones above throw.
    std::optional<bool> TryToBool() const;
    std::optional<std::int32_t> TryToInt32() const;
    std::optional<std::int64_t> TryToInt64() const;
    std::optional<std::uint8_t> TryToUInt8() const;
    std::optional<float> TryToSingle() const;
    std::optional<double> TryToDouble() const;

    /// The text form: "" for none, "True"/"False", integers in decimal, reals in the general form
    /// (15 significant digits for a double, 7 for a float), vectors as "(1.0, 2.0, 3.0)", an
    /// enumeration by its member name, a list or dictionary by its type name, an object by its
    /// own `ToString()` or else its type name.
    std::string ToString() const;
    /// The value formatted as the composite formatter's "{0:format}" would.
    std::string ToString(std::string_view format) const;

    /// Same kind and same contents; lists and dictionaries compare element by element, objects by
    /// their type's equality or else by identity. NaN equals NaN, as in a dictionary key.
    friend bool operator==(const Value& a, const Value& b);
    /// The same shared container or object (or equal plain values).
    bool SameReference(const Value& other) const;

    using Storage = std::variant<std::monostate, bool, std::int8_t, std::int16_t, std::int32_t, std::int64_t,
                                 std::uint8_t, std::uint16_t, std::uint32_t, std::uint64_t, float, double, char16_t,
                                 EnumValue, Vector2, Vector3, Quaternion, std::string, std::shared_ptr<ValueList>,
                                 std::shared_ptr<ValueDict>, std::shared_ptr<ByteDict>, ObjectRef>;
    /// What the value holds; none for a destroyed scene object.
    const Storage& Data() const { return IsGone() ? kNoneStorage : _data; }

private:
    template <typename T>
    void SetInteger(T v) {
        constexpr ValueType kType = detail::IntegerType<T>();
        _data.emplace<static_cast<std::size_t>(kType)>(v);
    }
    [[noreturn]] void ThrowCast(const char* wanted) const;
    bool ObjectIs(const std::type_info& type) const;
    bool IsGone() const {
        const auto* object = std::get_if<ObjectRef>(&_data);
        return object != nullptr && object->IsGone();
    }

    static inline const Storage kNoneStorage{};
    Storage _data;
};

template <typename T>
bool Value::Is() const {
    using U = std::remove_cvref_t<T>;
    constexpr ValueType kType = detail::StoredType<U>();
    if constexpr (kType == ValueType::Enum) {
        const auto* e = std::get_if<EnumValue>(&_data);
        return e && e->type == std::type_index(typeid(U));
    } else if constexpr (kType == ValueType::Object) {
        if constexpr (detail::kIsShared<U>)
            return ObjectIs(typeid(typename detail::SharedElement<U>::Type));
        else
            return ObjectIs(typeid(U));
    } else {
        return Type() == kType;
    }
}

template <typename T>
decltype(auto) Value::Get() const {
    using U = std::remove_cvref_t<T>;
    constexpr ValueType kType = detail::StoredType<U>();
    constexpr auto kIndex = static_cast<std::size_t>(kType);
    if (!Is<U>())
        ThrowCast(typeid(U).name());
    if constexpr (kType == ValueType::Enum) {
        return static_cast<U>(std::get<EnumValue>(_data).value);
    } else if constexpr (kType == ValueType::Object) {
        const auto& object = std::get<ObjectRef>(_data);
        if constexpr (detail::kIsShared<U>)
            return std::static_pointer_cast<typename detail::SharedElement<U>::Type>(object.pointer);
        else
            return static_cast<const U&>(*static_cast<const U*>(object.pointer.get()));
    } else if constexpr (detail::kIsContainer<U>) {
        return static_cast<U&>(*std::get<kIndex>(_data));
    } else if constexpr (kType == ValueType::String || detail::kIsShared<U>) {
        return static_cast<const U&>(std::get<kIndex>(_data));
    } else {
        return static_cast<U>(std::get<kIndex>(_data));
    }
}

template <typename T>
std::shared_ptr<T> Value::AsObject() const {
    const auto* object = Object();
    if (!object)
        return nullptr;
    if (object->ops->type() == typeid(T))
        return std::static_pointer_cast<T>(object->pointer);
    if constexpr (std::is_class_v<T>) {
        if (object->ops->throwPointer) {
            try {
                object->ops->throwPointer(object->pointer.get());
            } catch (T* base) {
                return std::shared_ptr<T>(object->pointer, base);
            } catch (...) {
            }
        }
    }
    return nullptr;
}

} // namespace engine
