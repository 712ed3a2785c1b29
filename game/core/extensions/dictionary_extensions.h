#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/extensions/value_cast.h"

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The typed reads with which the game takes values out of dictionaries of values, and a few
/// collection operations. Three families, with contracts that differ on purpose:
/// - `Get` is strict: a missing key gives the default, a present value must already have the
///   wanted type (three integer narrowings aside), and anything else throws `InvalidCastError`.
///   Room events and hand-filled tables rely on it to catch a wrongly typed field.
/// - `GetInt`, `GetFloat`, `GetLong`, `GetDouble` and `GetByte` are lenient: the value goes through
///   the general conversion (texts parsed, reals rounded half to even), and what does not convert
///   gives the default.
/// - `SafeGet` never throws: only an instance of the wanted type is taken.
/// The default-giving readers of configuration fields are `DataUtil`'s, with a third contract.
namespace Zarn::Extensions {

namespace detail {

template <typename Dict>
constexpr bool kIsOrderedDict = false;
template <typename Key>
constexpr bool kIsOrderedDict<engine::OrderedDict<Key>> = true;

/// A dictionary of values with keys of any type: `ValueDict`, `ByteDict` or a standard map.
template <typename Dict>
concept ValueMap =
    kIsOrderedDict<Dict> || requires { requires std::same_as<typename Dict::mapped_type, engine::Value>; };

/// A standard map whose values are plain typed values, such as byte to float.
template <typename Dict>
concept TypedMap = requires { typename Dict::mapped_type; } && !std::same_as<typename Dict::mapped_type, engine::Value>;

template <typename Dict, typename Key>
const engine::Value* Find(const Dict& dict, const Key& key) {
    if constexpr (requires { dict.Find(key); }) {
        return dict.Find(key);
    } else {
        auto it = dict.find(key);
        return it == dict.end() ? nullptr : &it->second;
    }
}

template <typename Entry>
const auto& KeyOf(const Entry& entry) {
    if constexpr (requires { entry.key; })
        return entry.key;
    else
        return entry.first;
}
template <typename Entry>
const auto& ValueOf(const Entry& entry) {
    if constexpr (requires { entry.value; })
        return entry.value;
    else
        return entry.second;
}

[[noreturn]] void ThrowNarrowing(const char* message);
void WarnDuplicateKey(const engine::Value& key);

template <typename T>
T StrictRead(const engine::Value& v) {
    if (v.IsNone())
        return T{};
    if constexpr (std::is_same_v<T, std::int32_t>) {
        if (v.Type() == engine::ValueType::Int64) {
            const std::int64_t n = v.Get<std::int64_t>();
            if (!std::in_range<std::int32_t>(n))
                ThrowNarrowing("Can not Cast from long to int");
            return static_cast<std::int32_t>(n);
        }
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        if (v.Type() == engine::ValueType::Int64) {
            const std::int64_t n = v.Get<std::int64_t>();
            if (!std::in_range<std::uint8_t>(n))
                ThrowNarrowing("Can not Cast from long to byte");
            return static_cast<std::uint8_t>(n);
        }
        if (v.Type() == engine::ValueType::Int32) {
            const std::int32_t n = v.Get<std::int32_t>();
            if (!std::in_range<std::uint8_t>(n))
                ThrowNarrowing("Can not Cast from int to byte");
            return static_cast<std::uint8_t>(n);
        }
    }
    return Cast<T>(v);
}

template <typename R>
std::optional<R> Convert(const engine::Value& v) {
    if constexpr (std::is_same_v<R, std::int32_t>)
        return v.TryToInt32();
    else if constexpr (std::is_same_v<R, std::int64_t>)
        return v.TryToInt64();
    else if constexpr (std::is_same_v<R, std::uint8_t>)
        return v.TryToUInt8();
    else if constexpr (std::is_same_v<R, float>)
        return v.TryToSingle();
    else
        return v.TryToDouble();
}

template <typename R, typename Dict, typename Key>
R LenientRead(const Dict& dic, const Key& key, R defaultValue) {
    const engine::Value* v = Find(dic, key);
    if (!v)
        return defaultValue;
    if (v->Is<R>())
        return v->Get<R>();
    return Convert<R>(*v).value_or(defaultValue);
}

} // namespace detail

/// Strict read of a text-keyed dictionary. A missing key gives `defaultValue`; a stored none gives
/// the zero value of `T` (not the default). An Int64 reads as an Int32 or a byte, and an Int32 as a
/// byte, when it fits; otherwise only an exact type, an enumeration over the same integer or an
/// instance of the wanted class is taken, and anything else throws `InvalidCastError`.
template <typename T>
T Get(const engine::ValueDict& hashTable, std::string_view key, T defaultValue = T{}) {
    const engine::Value* v = hashTable.Find(key);
    return v ? detail::StrictRead<T>(*v) : defaultValue;
}

/// Strict read of a byte-keyed dictionary, as the text-keyed one.
template <typename T>
T Get(const engine::ByteDict& hashTable, std::uint8_t key, T defaultValue = T{}) {
    const engine::Value* v = hashTable.Find(key);
    return v ? detail::StrictRead<T>(*v) : defaultValue;
}

/// Strict read of any other map of values (one the script binding hands over): no narrowing and
/// no null rule. A stored none reads as the empty object kind and throws `NullReferenceError`
/// for a value kind.
template <typename T, typename Dict, typename Key>
    requires detail::ValueMap<Dict> && (!std::same_as<Dict, engine::ValueDict>) &&
             (!std::same_as<Dict, engine::ByteDict>)
T Get(const Dict& hashTable, const Key& key, T defaultValue = T{}) {
    const engine::Value* v = detail::Find(hashTable, key);
    if (!v)
        return defaultValue;
    if (v->IsNone()) {
        if constexpr (detail::kIsObjectKind<T>)
            return T{};
        else
            throw engine::NullReferenceError("Object reference not set to an instance of an object.");
    }
    return detail::Cast<T>(*v);
}

/// A plainly typed map: the stored value, or `defaultValue` when the key is missing.
template <detail::TypedMap Dict>
typename Dict::mapped_type Get(const Dict& hashTable, const typename Dict::key_type& key,
                               typename Dict::mapped_type defaultValue) {
    auto it = hashTable.find(key);
    return it == hashTable.end() ? defaultValue : it->second;
}

/// Lenient reads: the exact type, else the general conversion, else `defaultValue`. A stored none
/// converts to 0.
template <detail::ValueMap Dict, typename Key>
std::int32_t GetInt(const Dict& dic, const Key& key, std::int32_t defaultValue = 0) {
    return detail::LenientRead<std::int32_t>(dic, key, defaultValue);
}
template <detail::ValueMap Dict, typename Key>
float GetFloat(const Dict& dic, const Key& key, float defaultValue = 0.0f) {
    return detail::LenientRead<float>(dic, key, defaultValue);
}
template <detail::ValueMap Dict, typename Key>
std::int64_t GetLong(const Dict& dic, const Key& key, std::int64_t defaultValue = 0) {
    return detail::LenientRead<std::int64_t>(dic, key, defaultValue);
}
template <detail::ValueMap Dict, typename Key>
double GetDouble(const Dict& dic, const Key& key, double defaultValue = 0.0) {
    return detail::LenientRead<double>(dic, key, defaultValue);
}
template <detail::ValueMap Dict, typename Key>
std::uint8_t GetByte(const Dict& dic, const Key& key, std::uint8_t defaultValue = 0) {
    return detail::LenientRead<std::uint8_t>(dic, key, defaultValue);
}

/// The stored value when it is an instance of `T` (a text, a container, a class or one derived
/// from it); `defaultValue` for a missing key, none or any other type.
template <typename T, detail::ValueMap Dict, typename Key>
    requires detail::kIsObjectKind<T>
T SafeGet(const Dict& hashTable, const Key& key, T defaultValue = T{}) {
    const engine::Value* v = detail::Find(hashTable, key);
    if (!v)
        return defaultValue;
    return detail::AsInstance<T>(*v).value_or(defaultValue);
}

/// Copies `dictionary2` into `dictionary` in its order. Every key already present is logged as a
/// warning "duplicate key : <key>"; it keeps its first value unless `replaceDuplicatekey`.
template <typename Dict>
void Merge(Dict& dictionary, const Dict& dictionary2, bool replaceDuplicatekey) {
    for (const auto& entry : dictionary2) {
        const auto& key = detail::KeyOf(entry);
        const auto& value = detail::ValueOf(entry);
        bool present = false;
        if constexpr (requires { dictionary.Contains(key); })
            present = dictionary.Contains(key);
        else
            present = dictionary.contains(key);
        if (present) {
            detail::WarnDuplicateKey(engine::Value(key));
            if (!replaceDuplicatekey)
                continue;
        }
        if constexpr (requires { dictionary.Set(key, value); })
            dictionary.Set(key, value);
        else
            dictionary.insert_or_assign(key, value);
    }
}

/// Runs `action` on each element in order; an exception from it stops the walk and passes on.
template <typename Range, typename Action>
void ForEach(Range&& ie, Action&& action) {
    for (auto&& element : ie)
        action(element);
}

/// Flags sent as numbers: exactly 1 is true and exactly 0 is false; anything else is neither.
constexpr bool IsTrue(std::uint8_t i) {
    return i == 1;
}
constexpr bool IsTrue(std::int32_t i) {
    return i == 1;
}
constexpr bool IsFalse(std::uint8_t i) {
    return i == 0;
}
constexpr bool IsFalse(std::int32_t i) {
    return i == 0;
}

} // namespace Zarn::Extensions
