#pragma once

#include "engine/base/value.h"
#include "engine/math/color32.h"
#include "engine/math/vector.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

/// Conversions from texts and values into the game's value types, and small text operations.
/// `ConvertToBaseType` is what the flat configuration tables and the reply import use to turn a
/// stored value into the type of the property it lands in; it never throws, since one odd field
/// must not stop a whole table or reply.
namespace Zarn::Extensions {

// Bracketed, comma-separated texts as the engine writes its vectors: "(1.0, 2.5, 0.0)", "1,2,3".
// Brackets around the whole text go (all of them); a part that does not parse reads as 0, and a
// text with the wrong number of parts, or an empty one, gives the start value.
engine::Vector2 ToVector2(std::string_view str);
engine::Vector3 ToVector3(std::string_view str);
engine::Vector4 ToVector4(std::string_view str);
/// Starts from white.
engine::Color ToColor(std::string_view str);
/// Byte components 0 to 255; starts from white.
engine::Color32 ToColor32(std::string_view str);
/// Starts from the identity.
engine::Quaternion ToQuaternion(std::string_view str);
constexpr engine::Vector4 ToVector4(engine::Quaternion value) {
    return {value.x, value.y, value.z, value.w};
}
constexpr engine::Quaternion ToQuaternion(engine::Vector4 value) {
    return {value.x, value.y, value.z, value.w};
}

/// `obj` as a value of the type `type`: numbers by the general conversion (half to even, range
/// checked), bool from numbers and "true"/"false", texts by the text form, vectors and quaternions
/// from their text form, enumerations from a member name, names joined by "," or an integer text.
/// A type it does not know logs "<full type name> not support " as a warning; a conversion that
/// fails logs the error. Both give back `obj` unchanged.
engine::Value ConvertToBaseType(const engine::Value& obj, std::type_index type);

namespace detail {
/// The integer of an enumeration text, or nothing after logging why not.
std::optional<std::int64_t> ParseEnumText(const engine::Value& obj, std::type_index type);
} // namespace detail

/// The same for a type known where it is called; an enumeration then converts even when
/// reflection has not registered it (by integer text only, as its names are unknown).
template <typename T>
engine::Value ConvertToBaseType(const engine::Value& obj) {
    if constexpr (std::is_enum_v<T>) {
        if (obj.IsNone())
            return obj;
        const auto parsed = detail::ParseEnumText(obj, typeid(T));
        return parsed ? engine::Value(static_cast<T>(*parsed)) : obj;
    } else {
        return ConvertToBaseType(obj, typeid(T));
    }
}

/// Empty, or only white space in the Unicode sense (blanks, tabs, line breaks, the wide spaces).
bool IsNullOrWhiteSpace(std::string_view value);

/// Two upper-case hexadecimal digits per byte, "0AFF" for 10 and 255.
std::string ToHexString(std::span<const std::uint8_t> bytes);

/// The positions (in UTF-16 units) of the non-overlapping occurrences of one text in another,
/// found as the sequence is walked. Each walk searches afresh; starting one with an empty text to
/// find throws `ArgumentError` "the string to find may not be empty".
class IndexesOf {
public:
    class Iterator {
    public:
        using value_type = std::int32_t;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        std::int32_t operator*() const { return static_cast<std::int32_t>(_position); }
        Iterator& operator++();
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return _position < 0; }

    private:
        friend class IndexesOf;
        Iterator(const IndexesOf* owner, std::ptrdiff_t position) : _owner(owner), _position(position) {}

        const IndexesOf* _owner = nullptr;
        std::ptrdiff_t _position = -1;
    };

    IndexesOf(std::string str, std::string value) : _str(std::move(str)), _value(std::move(value)) {}
    Iterator begin() const;
    std::default_sentinel_t end() const { return {}; }

private:
    std::string _str;
    std::string _value;
};

IndexesOf AllIndexesOf(std::string_view str, std::string_view value);

} // namespace Zarn::Extensions
