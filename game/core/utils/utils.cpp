/*
 * Turns loosely typed values into C++ types chosen at run time, and adds small helpers for
 * visibility, text and quitting. ReadType is the entry for a single value: it converts scalars
 * itself and passes lists and dictionaries to their own readers. Nested tables come back to
 * ReadType through Nested, one level at a time, until scalars or flat sequences remain. No state
 * is kept between calls.
 */
#include "game/core/utils/utils.h"

#include "engine/base/enum_types.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/uri.h"
#include "engine/base/value_list.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "game/core/data/regex_pools.h"
#include "game/core/extensions/conversion_extensions.h"

#include <chrono>
#include <functional>
#include <random>
#include <unordered_map>
#include <vector>

namespace Zarn {

namespace {

using engine::Value;
template <typename T>
using Table = std::unordered_map<std::string, T>;

// The number rules: none reads as 0 or false; everything else converts as the engine's general
// conversions do (half to even, range checked, strict text parsing).
template <typename T>
T NumberRule(const Value& value) {
    if (value.IsNone())
        return T{};
    // A type other than the three named here falls through to the 32-bit conversion, so a new
    // number type needs a branch of its own.
    if constexpr (std::is_same_v<T, bool>)
        return value.ToBool();
    else if constexpr (std::is_same_v<T, float>)
        return value.ToSingle();
    else if constexpr (std::is_same_v<T, double>)
        return value.ToDouble();
    else
        return value.ToInt32();
}

template <typename T>
T Element(const Value& value) {
    // Text bypasses the number rules, so a none element becomes whatever its ToString gives
    // instead of a zero.
    if constexpr (std::is_same_v<T, std::string>)
        return value.ToString();
    else
        return NumberRule<T>(value);
}

template <typename T>
std::vector<T> Elements(std::span<const Value> values) {
    std::vector<T> result;
    result.reserve(values.size());
    for (const Value& value : values)
        result.push_back(Element<T>(value));
    return result;
}

// The element types of the list and array targets, in the order they are tried.
template <typename Visit>
Value ForSequenceTarget(std::type_index type, Visit visit) {
    // The visitor takes no arguments from which the element type could be deduced, so it is named
    // explicitly in the call. A type outside these four gives none.
    if (type == typeid(std::vector<std::string>))
        return visit.template operator()<std::string>();
    if (type == typeid(std::vector<std::int32_t>))
        return visit.template operator()<std::int32_t>();
    if (type == typeid(std::vector<float>))
        return visit.template operator()<float>();
    if (type == typeid(std::vector<bool>))
        return visit.template operator()<bool>();
    return {};
}

// Builds the boxed table with one converted value per entry. The result is an unordered map, so
// the dictionary's own order is not carried over.
template <typename T>
Value DictOf(const engine::ValueDict& dict, const std::function<T(const Value&)>& convert) {
    Table<T> result;
    result.reserve(dict.Count());
    for (const auto& entry : dict)
        result[entry.key] = convert(entry.value);
    return Value(std::move(result));
}

// A nested value converted by ReadType; none, or a type ReadType did not make, lands as empty.
template <typename T>
T Nested(const Value& value) {
    // The key survives even when its value does not fit: reading {"a": 5} as a table of integer
    // tables gives "a" with an empty table, because 5 is neither a list nor a dictionary.
    const Value read = Utils::ReadType(value, typeid(T));
    if (read.Is<T>())
        return read.Get<T>();
    return T{};
}

// Has to name the same types as ForSequenceTarget; one added only there would never be reached
// through ReadType.
bool IsSequenceTarget(std::type_index type) {
    return type == typeid(std::vector<std::string>) || type == typeid(std::vector<std::int32_t>) ||
           type == typeid(std::vector<float>) || type == typeid(std::vector<bool>);
}

// Has to match the branches of ReadDictType. A table type listed only there works when that method
// is called directly, but ReadType, and with it every nested read, would give none.
bool IsTableTarget(std::type_index type) {
    return type == typeid(Table<std::string>) || type == typeid(Table<std::int32_t>) || type == typeid(Table<float>) ||
           type == typeid(Table<bool>) || type == typeid(Table<Table<std::string>>) ||
           type == typeid(Table<Table<std::int32_t>>) || type == typeid(Table<Table<float>>) ||
           type == typeid(Table<Table<bool>>) || type == typeid(Table<Table<std::vector<std::string>>>) ||
           type == typeid(Table<std::vector<std::string>>) || type == typeid(Table<std::vector<std::int32_t>>) ||
           type == typeid(Table<std::vector<float>>) || type == typeid(Table<std::vector<bool>>);
}

} // namespace

Value Utils::ReadType(const Value& value, std::type_index type) {
    // A none value stays none here even for number targets. Inside a list or a dictionary of
    // numbers it becomes 0 or false instead, since the elements go straight to the number rules.
    if (value.IsNone())
        return {};
    if (type == typeid(float))
        return NumberRule<float>(value);
    if (type == typeid(double))
        return NumberRule<double>(value);
    if (type == typeid(std::int32_t))
        return NumberRule<std::int32_t>(value);
    if (type == typeid(std::string))
        return value.ToString();
    if (type == typeid(bool))
        return NumberRule<bool>(value);
    // Vectors and quaternions are always parsed from the value's text form.
    if (type == typeid(engine::Vector3))
        return Extensions::ToVector3(value.ToString());
    if (type == typeid(engine::Quaternion))
        return Extensions::ToQuaternion(value.ToString());
    // Enumerations are known by registration, not by a fixed list, and are matched through the
    // value's text. A text that cannot be parsed throws instead of giving none, so bad table data
    // does not pass unnoticed.
    if (engine::EnumTypes::Find(type) != nullptr) {
        const std::string text = value.ToString();
        const auto parsed = engine::EnumTypes::Parse(type, text, false);
        if (!parsed)
            throw engine::ArgumentError("Requested value '" + text + "' was not found.");
        return engine::EnumTypes::Make(type, *parsed);
    }
    if (IsSequenceTarget(type) || IsTableTarget(type)) {
        // The shape of the value picks the reader, not the target. A list read for a table target
        // reaches the sequence reader, which knows no tables and gives none; a dictionary read for
        // a vector target ends as none in the same way.
        if (const auto list = value.AsList())
            return ReadListType(list.get(), type);
        if (const auto dict = value.AsDict())
            return ReadDictType(dict.get(), type);
        return {};
    }
    return {};
}

Value Utils::ReadListType(const engine::ValueList* list, std::type_index type) {
    if (list == nullptr)
        return {};
    return ReadArrayType(list->Items(), type);
}

Value Utils::ReadArrayType(std::span<const Value> array, std::type_index type) {
    // An empty array gives a boxed empty vector, which differs from the none returned for an
    // unknown target.
    return ForSequenceTarget(type, [&]<typename T>() { return Value(Elements<T>(array)); });
}

Value Utils::ReadDictType(const engine::ValueDict* dict, std::type_index type) {
    if (dict == nullptr)
        return {};
    const engine::ValueDict& d = *dict;
    // Types are compared exactly, so the caller must unbox the very same table type it asked for.
    if (type == typeid(Table<std::string>))
        return DictOf<std::string>(d, [](const Value& v) { return v.ToString(); });
    if (type == typeid(Table<std::int32_t>))
        return DictOf<std::int32_t>(d, NumberRule<std::int32_t>);
    if (type == typeid(Table<float>))
        return DictOf<float>(d, NumberRule<float>);
    if (type == typeid(Table<bool>))
        return DictOf<bool>(d, NumberRule<bool>);
    if (type == typeid(Table<Table<std::string>>))
        return DictOf<Table<std::string>>(d, Nested<Table<std::string>>);
    if (type == typeid(Table<Table<std::int32_t>>))
        return DictOf<Table<std::int32_t>>(d, Nested<Table<std::int32_t>>);
    if (type == typeid(Table<Table<float>>))
        return DictOf<Table<float>>(d, Nested<Table<float>>);
    if (type == typeid(Table<Table<bool>>))
        return DictOf<Table<bool>>(d, Nested<Table<bool>>);
    // The deepest target: each value returns here through Nested as a table of text lists, and
    // each of those lists then goes to the list reader.
    if (type == typeid(Table<Table<std::vector<std::string>>>))
        return DictOf<Table<std::vector<std::string>>>(d, Nested<Table<std::vector<std::string>>>);
    if (type == typeid(Table<std::vector<std::string>>))
        return DictOf<std::vector<std::string>>(d, Nested<std::vector<std::string>>);
    if (type == typeid(Table<std::vector<std::int32_t>>))
        return DictOf<std::vector<std::int32_t>>(d, Nested<std::vector<std::int32_t>>);
    if (type == typeid(Table<std::vector<float>>))
        return DictOf<std::vector<float>>(d, Nested<std::vector<float>>);
    if (type == typeid(Table<std::vector<bool>>))
        return DictOf<std::vector<bool>>(d, Nested<std::vector<bool>>);
    return {};
}

Value Utils::ConvertToType(const Value& value, std::type_index type) {
    return Extensions::ConvertToBaseType(value, type);
}

bool Utils::IsObjInCameraView(float x, float y, float z, const engine::Camera* camera) {
    if (camera == nullptr)
        return false;
    const engine::Vector3 view = camera->WorldToViewportPoint({x, y, z});
    // Viewport x and y run from 0 to 1 across the picture and z is the distance ahead of the
    // camera. A point at (0.5, 0.5, 10) passes with a far plane of 1000, while x = 1.0 is already
    // outside. The near plane is not tested.
    return view.z > 0.0f && view.x > 0.0f && view.x < 1.0f && view.y > 0.0f && view.y < 1.0f &&
           view.z < camera->farClipPlane;
}

bool Utils::IsPhoneNumber(std::string_view text) {
    return RegexPools::PhoneNumberRegex.IsMatch(text);
}

std::string Utils::GetRandomString(std::int32_t count) {
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Has to come before the reserve, where a negative count would turn into an enormous size.
    if (count <= 0)
        return {};
    std::mt19937 random(static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Both ends of the range are included, hence size - 1: the indices run from 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string text;
    text.reserve(static_cast<std::size_t>(count));
    for (std::int32_t i = 0; i < count; ++i)
        text.push_back(kAlphabet[pick(random)]);
    return text;
}

std::string Utils::UrlEncode(std::string_view text) {
    return engine::EscapeUriDataString(text);
}

void Utils::QuitGame() {
    // Without a running engine the call does nothing.
    if (engine::Engine* current = engine::Engine::Current())
        current->Quit();
}

} // namespace Zarn
