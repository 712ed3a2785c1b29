/*
 * Turns texts and loosely typed values into the game's value types, and holds a few small text
 * helpers. The vector, colour and quaternion parsers share one path: strip brackets, split at
 * commas, check the number of parts, then parse each part. `ConvertToBaseType` looks its target up
 * in a table of converters and falls back to enumeration parsing for registered enumerations.
 * Converters report failure by throwing; that function catches, logs and hands back its input.
 */
#include "game/core/extensions/conversion_extensions.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/utf16.h"
#include "engine/math/animation_curve.h"
#include "game/core/extensions/split_text.h"
#include "game/core/extensions/type_name.h"
#include "game/core/math/animation_curve_utility.h"

#include <array>
#include <functional>
#include <unordered_map>
#include <vector>

namespace Zarn::Extensions {
namespace {

/// Splits at every "," after taking off the brackets that enclose the whole text. Nothing when
/// the number of parts is not `count`.
std::optional<std::vector<std::string_view>> BracketedParts(std::string_view str, std::size_t count) {
    // Brackets are taken off only when the text both opens and closes with one. The size test runs
    // first, as `front` and `back` may not be called on an empty view.
    if (str.size() >= 2 && str.front() == '(' && str.back() == ')')
        str = TrimBrackets(str);
    auto parts = SplitKeepingEmpty(str, ",");
    if (parts.size() != count)
        return std::nullopt;
    // The parts are views into the caller's text, so they must not outlive it.
    return parts;
}

template <std::size_t N>
std::array<float, N> RealComponents(std::string_view str, std::array<float, N> start) {
    if (str.empty())
        return start;
    const auto parts = BracketedParts(str, N);
    if (!parts)
        return start;
    // Starts from zeros, not from `start`: once the count is right, a bad part reads as 0. For a
    // quaternion, "0,0,0,x" therefore gives w = 0, while "0,0,0" gives the identity.
    std::array<float, N> result{};
    for (std::size_t i = 0; i < N; ++i)
        result[i] = engine::NumberParse::TryParseSingle((*parts)[i]).value_or(0.0f);
    return result;
}

engine::Value ToCharValue(const engine::Value& obj) {
    // A number converts by its code, a text of one character to that character; reals, booleans
    // and longer texts do not.
    if (obj.Is<std::string>() || obj.Is<char16_t>() || obj.IsInteger())
        return engine::Value(obj.ToChar());
    throw engine::InvalidCastError("Invalid cast from '" + obj.TypeName() + "' to 'Char'.");
}

engine::Value ToBoolValue(const engine::Value& obj) {
    if (obj.Is<bool>() || obj.IsNumber() || obj.Is<std::string>())
        return engine::Value(obj.ToBool());
    throw engine::InvalidCastError("Invalid cast from '" + obj.TypeName() + "' to 'Boolean'.");
}

// Goes through the text form, so any value whose text is a JSON key array will do. Failure throws,
// which lets `ConvertToBaseType` log it and keep the original value.
engine::Value ToCurveValue(const engine::Value& obj) {
    if (auto curve = AnimationCurveUtility::FromJson(obj.ToString()))
        return engine::Value(*curve);
    throw engine::FormatError("'" + obj.ToString() + "' is not a JSON array of curve keys.");
}

using Converter = std::function<engine::Value(const engine::Value&)>;

/// The target types by which `ConvertToBaseType` chooses, built once.
const std::unordered_map<std::type_index, Converter>& Converters() {
    // Keys match the exact type. One without an entry, such as `std::int8_t`, is treated as an
    // enumeration if registered, and otherwise ends in the warning.
    static const std::unordered_map<std::type_index, Converter> kConverters = {
        {typeid(float), [](const engine::Value& v) { return engine::Value(v.ToSingle()); }},
        {typeid(double), [](const engine::Value& v) { return engine::Value(v.ToDouble()); }},
        {typeid(std::int32_t), [](const engine::Value& v) { return engine::Value(v.ToInt32()); }},
        {typeid(std::uint32_t), [](const engine::Value& v) { return engine::Value(v.ToUInt32()); }},
        {typeid(std::int16_t), [](const engine::Value& v) { return engine::Value(v.ToInt16()); }},
        {typeid(std::uint16_t), [](const engine::Value& v) { return engine::Value(v.ToUInt16()); }},
        {typeid(std::int64_t), [](const engine::Value& v) { return engine::Value(v.ToInt64()); }},
        {typeid(std::uint64_t), [](const engine::Value& v) { return engine::Value(v.ToUInt64()); }},
        {typeid(std::uint8_t), [](const engine::Value& v) { return engine::Value(v.ToUInt8()); }},
        {typeid(char16_t), ToCharValue},
        {typeid(std::string), [](const engine::Value& v) { return engine::Value(v.ToString()); }},
        {typeid(bool), ToBoolValue},
        {typeid(engine::Vector3), [](const engine::Value& v) { return engine::Value(ToVector3(v.ToString())); }},
        {typeid(engine::Vector2), [](const engine::Value& v) { return engine::Value(ToVector2(v.ToString())); }},
        {typeid(engine::Vector4), [](const engine::Value& v) { return engine::Value(ToVector4(v.ToString())); }},
        {typeid(engine::Quaternion), [](const engine::Value& v) { return engine::Value(ToQuaternion(v.ToString())); }},
        {typeid(engine::AnimationCurve), ToCurveValue},
    };
    return kConverters;
}

// Tests a single UTF-16 unit, which is enough because every character listed fits in one. The
// zero-width space U+200B lies just past the range and does not count.
bool IsWhiteSpace(char16_t c) {
    return (c >= u'\t' && c <= u'\r') || c == u' ' || c == u'\u0085' || c == u'\u00A0' || c == u'\u1680' ||
           (c >= u'\u2000' && c <= u'\u200A') || c == u'\u2028' || c == u'\u2029' || c == u'\u202F' || c == u'\u205F' ||
           c == u'\u3000';
}

} // namespace

engine::Vector2 ToVector2(std::string_view str) {
    const auto c = RealComponents<2>(str, {0.0f, 0.0f});
    return {c[0], c[1]};
}

engine::Vector3 ToVector3(std::string_view str) {
    const auto c = RealComponents<3>(str, {0.0f, 0.0f, 0.0f});
    return {c[0], c[1], c[2]};
}

engine::Vector4 ToVector4(std::string_view str) {
    const auto c = RealComponents<4>(str, {0.0f, 0.0f, 0.0f, 0.0f});
    return {c[0], c[1], c[2], c[3]};
}

engine::Color ToColor(std::string_view str) {
    const auto c = RealComponents<4>(str, {1.0f, 1.0f, 1.0f, 1.0f});
    return {c[0], c[1], c[2], c[3]};
}

engine::Color32 ToColor32(std::string_view str) {
    engine::Color32 color{255, 255, 255, 255};
    if (str.empty())
        return color;
    const auto parts = BracketedParts(str, 4);
    if (!parts)
        return color;
    // The pointers fix the order of the parts as red, green, blue, alpha. "255,x,0,255" gives
    // (255, 0, 0, 255), because an unreadable part becomes 0 rather than keeping the white start.
    std::uint8_t* components[] = {&color.r, &color.g, &color.b, &color.a};
    for (std::size_t i = 0; i < 4; ++i)
        *components[i] = engine::NumberParse::TryParseUInt8((*parts)[i]).value_or(0);
    return color;
}

engine::Quaternion ToQuaternion(std::string_view str) {
    const auto c = RealComponents<4>(str, {0.0f, 0.0f, 0.0f, 1.0f});
    return {c[0], c[1], c[2], c[3]};
}

namespace detail {

// Serves both forms of `ConvertToBaseType`. It logs the failure itself, so callers only need to
// hand back the original value when nothing is returned.
std::optional<std::int64_t> ParseEnumText(const engine::Value& obj, std::type_index type) {
    const std::string text = obj.ToString();
    if (auto parsed = engine::EnumTypes::Parse(type, text, false))
        return parsed;
    engine::Log::Exception(engine::ArgumentError("Requested value '" + text + "' was not found in " +
                                                 engine::Value::ShortTypeName(type) + "."));
    return std::nullopt;
}

} // namespace detail

engine::Value ConvertToBaseType(const engine::Value& obj, std::type_index type) {
    // An empty value is returned as it is, without a log entry, whatever the target type.
    if (obj.IsNone())
        return obj;
    const auto& converters = Converters();
    const auto converter = converters.find(type);
    if (converter == converters.end()) {
        if (engine::EnumTypes::Find(type)) {
            const auto parsed = detail::ParseEnumText(obj, type);
            return parsed ? engine::Value(engine::EnumTypes::Make(type, *parsed)) : obj;
        }
        engine::Log::Warning(FullTypeName(type) + " not support ");
        return obj;
    }
    // A malformed vector text does not reach the handler: `ToVector3` and its siblings return
    // their start value instead of throwing, so the caller gets that and not `obj`.
    try {
        return converter->second(obj);
    } catch (const engine::Error& error) {
        engine::Log::Exception(error);
        return obj;
    }
}

bool IsNullOrWhiteSpace(std::string_view value) {
    // Decoding first lets a character such as U+3000, three bytes in UTF-8, be tested as one unit.
    // An empty text skips the loop and counts as white space.
    for (char16_t c : engine::Utf16::FromUtf8(value)) {
        if (!IsWhiteSpace(c))
            return false;
    }
    return true;
}

std::string ToHexString(std::span<const std::uint8_t> bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    // The fixed width of two keeps byte boundaries readable: 1 and 16 give "0110", where unpadded
    // digits would run together as "110".
    for (std::uint8_t b : bytes)
        text += engine::Format("{0:X2}", b);
    return text;
}

// Finds the first match at once; a negative position means there is none and equals the end. The
// iterator keeps a pointer to this object, which must stay alive and in place during the walk.
IndexesOf::Iterator IndexesOf::begin() const {
    if (_value.empty())
        throw engine::ArgumentError("the string to find may not be empty");
    return Iterator(this, engine::Utf16::IndexOf(_str, _value, 0));
}

IndexesOf::Iterator& IndexesOf::Iterator::operator++() {
    // Skips the whole match, so "aa" in "aaaa" is found at 0 and 2, not at 1. Advance only before
    // the end: from -1 the sum would wrap to a small index and the search would start again.
    const std::size_t next = static_cast<std::size_t>(_position) + engine::Utf16::Length(_owner->_value);
    _position = engine::Utf16::IndexOf(_owner->_str, _owner->_value, next);
    return *this;
}

// Copies both texts into the result, so the walk does not depend on the lifetime of the arguments.
IndexesOf AllIndexesOf(std::string_view str, std::string_view value) {
    return IndexesOf(std::string(str), std::string(value));
}

} // namespace Zarn::Extensions
