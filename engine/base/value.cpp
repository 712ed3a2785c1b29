/*
 * Converts, names, prints and compares the contents of a dynamically typed value. Conversions
 * visit the stored variant and produce an Outcome, holding either the result or the reason it
 * failed. The To methods pass it to Unwrap, which throws the matching exception, while the TryTo
 * methods keep only the optional result, so both families accept the same inputs. Equality
 * requires the same stored alternative on both sides and compares containers by content;
 * SameReference compares containers and objects by identity.
 */
#include "engine/base/value.h"

#include "engine/base/enum_types.h"
#include "engine/base/formatter.h"
#include "engine/base/number_format.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/utf16.h"
#include "engine/base/value_list.h"

#include <cmath>
#include <cxxabi.h>
#include <limits>

namespace engine {
namespace {

// Unwrap turns these into InvalidCastError, FormatError and OverflowError: the stored kind has no
// such conversion, the text does not parse, or the result does not fit.
enum class Failure { Cast, Format, Overflow };

// The failure has meaning only while value is empty. Both constructors are implicit so that a
// conversion can return either a plain result or a Failure.
template <typename T>
struct Outcome {
    std::optional<T> value;
    Failure failure = Failure::Cast;

    Outcome(T v) : value(v) {}
    Outcome(Failure f) : failure(f) {}
};

// Indexed by the numeric value of ValueType, so the order here must follow that enum; an
// enumerator added or moved there needs the same change here.
constexpr const char* kTypeNames[] = {"Object", "Boolean",    "SByte",          "Int16",   "Int32",      "Int64",
                                      "Byte",   "UInt16",     "UInt32",         "UInt64",  "Single",     "Double",
                                      "Char",   "Enum",       "Vector2",        "Vector3", "Quaternion", "String",
                                      "List",   "Dictionary", "ByteDictionary", "Object"};

// Names a conversion's target from the same table that TypeName uses for stored values, which
// keeps the two ends of an error message in one vocabulary.
template <typename T>
const char* TargetName() {
    return kTypeNames[static_cast<std::size_t>(detail::StoredType<T>())];
}

/// Rounds to the nearest integer, a value exactly halfway going to the even neighbour.
double RoundHalfEven(double x) {
    // Working from the floor gives the same rule below zero: 2.5 goes to 2, 3.5 to 4, and -2.5 has
    // floor -3, which is odd, so it goes to -2.
    const double floor = std::floor(x);
    const double diff = x - floor;
    if (diff < 0.5)
        return floor;
    if (diff > 0.5)
        return floor + 1.0;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

template <typename T>
Outcome<T> FromDouble(double x) {
    // NaN would pass both range comparisons below, as each is false for it, and reach an undefined
    // cast.
    if (std::isnan(x))
        return Failure::Overflow;
    const double r = RoundHalfEven(x);
    // Both limits are exact powers of two or small integers, so the comparisons are exact.
    const double low = static_cast<double>(std::numeric_limits<T>::min());
    // The maximum of a 64-bit type has no exact double, but the power of two after it does. For a
    // byte this is 256.
    const double high = std::ldexp(1.0, std::numeric_limits<T>::digits); // one past the maximum
    // Tested after rounding: 255.4 fits a byte as 255, but 255.5 rounds to the even 256 and
    // overflows. Infinities stay infinite through the rounding and fail here too.
    if (r < low || r >= high)
        return Failure::Overflow;
    return static_cast<T>(r);
}

template <typename T, typename S>
Outcome<T> FromIntegral(S v) {
    // std::in_range compares the mathematical values, so -1 does not slip into an unsigned type as
    // a huge number.
    if (std::in_range<T>(v))
        return static_cast<T>(v);
    return Failure::Overflow;
}

// Parses at 64 bits with the signedness of T, then narrows. For a byte, "300" parses but does not
// narrow, and the second look at the text reports it as an overflow; "abc" fails each parse and is
// a format error.
template <typename T>
Outcome<T> ParseInteger(const std::string& text) {
    std::optional<T> parsed;
    if constexpr (std::is_signed_v<T>)
        parsed =
            NumberParse::TryParseInt64(text) ? FromIntegral<T>(*NumberParse::TryParseInt64(text)).value : std::nullopt;
    else
        parsed = NumberParse::TryParseUInt64(text) ? FromIntegral<T>(*NumberParse::TryParseUInt64(text)).value
                                                   : std::nullopt;
    if (parsed)
        return *parsed;
    // A text of digits that only misses the range is an overflow, anything else a format error.
    if (NumberParse::TryParseInt64(text) || NumberParse::TryParseUInt64(text))
        return Failure::Overflow;
    return Failure::Format;
}

// An empty value converts to 0. The bool and char16_t branches must stay ahead of the general
// integral one, because both are integral types that std::in_range does not accept; the char goes
// through uint16_t for that reason.
template <typename T>
Outcome<T> ToIntegerOutcome(const Value::Storage& data) {
    return std::visit(
        [](const auto& v) -> Outcome<T> {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return T{0};
            else if constexpr (std::is_same_v<S, bool>)
                return static_cast<T>(v ? 1 : 0);
            else if constexpr (std::is_same_v<S, char16_t>)
                return FromIntegral<T>(static_cast<std::uint16_t>(v));
            else if constexpr (std::is_integral_v<S>)
                return FromIntegral<T>(v);
            else if constexpr (std::is_floating_point_v<S>)
                return FromDouble<T>(static_cast<double>(v));
            else if constexpr (std::is_same_v<S, EnumValue>) {
                // The bits of an unsigned 64-bit enum are read back as unsigned, so a stored -1
                // stands for 18446744073709551615 and overflows Int64 instead of giving -1.
                if (v.underlying == ValueType::UInt64)
                    return FromIntegral<T>(static_cast<std::uint64_t>(v.value));
                return FromIntegral<T>(v.value);
            } else if constexpr (std::is_same_v<S, std::string>)
                return ParseInteger<T>(v);
            else
                return Failure::Cast;
        },
        data);
}

// Fails only with Cast or Format, not with Overflow. A char is refused here, although
// ToIntegerOutcome takes it.
template <typename T>
Outcome<T> ToRealOutcome(const Value::Storage& data) {
    return std::visit(
        [](const auto& v) -> Outcome<T> {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return T{0};
            else if constexpr (std::is_same_v<S, bool>)
                return static_cast<T>(v ? 1 : 0);
            else if constexpr (std::is_same_v<S, char16_t>)
                return Failure::Cast;
            else if constexpr (std::is_integral_v<S> || std::is_floating_point_v<S>)
                return static_cast<T>(v);
            else if constexpr (std::is_same_v<S, EnumValue>) {
                if (v.underlying == ValueType::UInt64)
                    return static_cast<T>(static_cast<std::uint64_t>(v.value));
                return static_cast<T>(v.value);
            } else if constexpr (std::is_same_v<S, std::string>) {
                std::optional<T> parsed;
                if constexpr (std::is_same_v<T, float>)
                    parsed = NumberParse::TryParseSingle(v);
                else
                    parsed = NumberParse::TryParseDouble(v);
                if (parsed)
                    return *parsed;
                return Failure::Format;
            } else
                return Failure::Cast;
        },
        data);
}

// Any number other than zero is true, which includes NaN, since NaN != 0 holds. Text must satisfy
// TryParseBool, so numeric text is not compared with zero here.
Outcome<bool> ToBoolOutcome(const Value::Storage& data) {
    return std::visit(
        [](const auto& v) -> Outcome<bool> {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return false;
            else if constexpr (std::is_same_v<S, bool>)
                return v;
            else if constexpr (std::is_same_v<S, char16_t>)
                return Failure::Cast;
            else if constexpr (std::is_integral_v<S> || std::is_floating_point_v<S>)
                return v != 0;
            else if constexpr (std::is_same_v<S, EnumValue>)
                return v.value != 0;
            else if constexpr (std::is_same_v<S, std::string>) {
                if (auto parsed = NumberParse::TryParseBool(v))
                    return *parsed;
                return Failure::Format;
            } else
                return Failure::Cast;
        },
        data);
}

// Takes the whole Value rather than its storage, because it chooses by the value's own type
// queries instead of a visitor.
Outcome<char16_t> ToCharOutcome(const Value& value) {
    if (value.IsNone())
        return char16_t{0};
    if (value.Is<char16_t>())
        return value.Get<char16_t>();
    if (value.Is<std::string>()) {
        const std::u16string units = Utf16::FromUtf8(value.Get<std::string>());
        // The text must be exactly one UTF-16 unit. An empty string fails, and so does a single
        // emoji, which takes two.
        if (units.size() == 1)
            return units[0];
        return Failure::Format;
    }
    // Goes through uint16_t for the range check: 65 becomes 'A', while -1 and 65536 overflow.
    // Booleans and floating-point values are left to the cast failure below.
    if (value.IsInteger() || value.Type() == ValueType::Enum) {
        const auto code = ToIntegerOutcome<std::uint16_t>(value.Data());
        if (code.value)
            return static_cast<char16_t>(*code.value);
        return code.failure;
    }
    return Failure::Cast;
}

// T is deduced from the outcome, so the error text names the type the caller asked for. The value
// is passed along only for the messages.
template <typename T>
T Unwrap(const Outcome<T>& outcome, const Value& value) {
    if (outcome.value)
        return *outcome.value;
    switch (outcome.failure) {
    case Failure::Format:
        throw FormatError("Input string '" + value.ToString() + "' was not in a correct format for " + TargetName<T>() +
                          ".");
    case Failure::Overflow:
        throw OverflowError("Value was either too large or too small for " + std::string(TargetName<T>()) + ".");
    // Leaves the switch for the final throw, so every path either returns a result or throws.
    case Failure::Cast:
        break;
    }
    throw InvalidCastError("Invalid cast from '" + value.TypeName() + "' to '" + TargetName<T>() + "'.");
}

std::string VectorText(std::initializer_list<float> components) {
    std::string text = "(";
    for (float c : components) {
        // A text longer than the opening bracket means a component has been written, so a
        // separator is due.
        if (text.size() > 1)
            text += ", ";
        text += NumberFormat::Format(c, "F1");
    }
    return text + ")";
}

// Treats two NaNs as equal, so that a value holding NaN equals itself and its copies. Zero and
// negative zero are equal as well.
bool SameReal(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

// A null pointer leaves the value in its initial state instead of storing a null container. The
// operator== below relies on this when it dereferences both sides without a test.
Value::Value(std::shared_ptr<ValueList> v) {
    if (v)
        _data = std::move(v);
}
Value::Value(std::shared_ptr<ValueDict> v) {
    if (v)
        _data = std::move(v);
}
Value::Value(std::shared_ptr<ByteDict> v) {
    if (v)
        _data = std::move(v);
}
// Both parts are required, because ToString, ObjectIs and operator== use ops without checking it.
Value::Value(ObjectRef object) {
    if (object.pointer && object.ops)
        _data = std::move(object);
}

Value Value::NewList() {
    return Value(std::make_shared<ValueList>());
}
Value Value::NewDict() {
    return Value(std::make_shared<ValueDict>());
}
Value Value::NewByteDict() {
    return Value(std::make_shared<ByteDict>());
}

// These range tests depend on the order of ValueType: the integer kinds must stay together from
// Int8 to UInt64, with the floating-point kinds after them up to Double.
bool Value::IsInteger() const {
    return Type() >= ValueType::Int8 && Type() <= ValueType::UInt64;
}
bool Value::IsNumber() const {
    return Type() >= ValueType::Int8 && Type() <= ValueType::Double;
}

// Enums and objects report the type they carry, not the wrapper, and shared containers report the
// element type rather than the shared_ptr. An empty value reports void.
std::type_index Value::RuntimeType() const {
    return std::visit(
        [](const auto& v) -> std::type_index {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return typeid(void);
            else if constexpr (std::is_same_v<S, EnumValue>)
                return v.type;
            else if constexpr (std::is_same_v<S, ObjectRef>)
                return v.Type();
            else if constexpr (detail::kIsShared<S>)
                return typeid(typename detail::SharedElement<S>::Type);
            else
                return typeid(S);
        },
        Data());
}

std::string Value::ShortTypeName(std::type_index type) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a std::string before
    // being freed here. If demangling fails, the raw name is used, and freeing null does nothing.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Drop the namespaces, but not those inside template arguments.
    int depth = 0;
    // Ends up just after the last "::" outside angle brackets, so "a::Box<b::Item>" becomes
    // "Box<b::Item>".
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

std::string Value::TypeName() const {
    // Enums and objects share one kind each, so the table could not tell them apart. An enum type
    // that EnumTypes does not find falls back to its C++ name.
    if (const auto* e = Enum()) {
        const EnumTypeInfo* info = EnumTypes::Find(e->type);
        return info ? info->name : ShortTypeName(e->type);
    }
    if (const auto* object = Object())
        return ShortTypeName(object->Type());
    return kTypeNames[static_cast<std::size_t>(Type())];
}

// This and the two accessors below give null for any other kind instead of throwing. The returned
// pointer shares ownership, so changes made through it are seen by this value too.
std::shared_ptr<ValueList> Value::AsList() const {
    const auto* p = std::get_if<std::shared_ptr<ValueList>>(&_data);
    return p ? *p : nullptr;
}
std::shared_ptr<ValueDict> Value::AsDict() const {
    const auto* p = std::get_if<std::shared_ptr<ValueDict>>(&_data);
    return p ? *p : nullptr;
}
std::shared_ptr<ByteDict> Value::AsByteDict() const {
    const auto* p = std::get_if<std::shared_ptr<ByteDict>>(&_data);
    return p ? *p : nullptr;
}

// Matches the exact type only; asking for a base class of the held type gives false.
bool Value::ObjectIs(const std::type_info& type) const {
    const auto* object = Object();
    return object && object->ops->type() == type;
}

// Expects a mangled name, such as type_info::name() returns, and uses the text unchanged if it
// does not demangle. The target keeps its namespaces, while the value's own type is shortened by
// TypeName.
void Value::ThrowCast(const char* wanted) const {
    int status = 0;
    char* demangled = abi::__cxa_demangle(wanted, nullptr, nullptr, &status);
    const std::string target = status == 0 && demangled ? demangled : wanted;
    std::free(demangled);
    throw InvalidCastError("Unable to cast a value of type '" + TypeName() + "' to '" + target + "'.");
}

// This and the conversions after it throw on failure; an empty value does not fail but gives false
// or zero.
bool Value::ToBool() const {
    return Unwrap(ToBoolOutcome(Data()), *this);
}
char16_t Value::ToChar() const {
    return Unwrap(ToCharOutcome(*this), *this);
}
std::int8_t Value::ToInt8() const {
    return Unwrap(ToIntegerOutcome<std::int8_t>(Data()), *this);
}
std::int16_t Value::ToInt16() const {
    return Unwrap(ToIntegerOutcome<std::int16_t>(Data()), *this);
}
std::int32_t Value::ToInt32() const {
    return Unwrap(ToIntegerOutcome<std::int32_t>(Data()), *this);
}
std::int64_t Value::ToInt64() const {
    return Unwrap(ToIntegerOutcome<std::int64_t>(Data()), *this);
}
std::uint8_t Value::ToUInt8() const {
    return Unwrap(ToIntegerOutcome<std::uint8_t>(Data()), *this);
}
std::uint16_t Value::ToUInt16() const {
    return Unwrap(ToIntegerOutcome<std::uint16_t>(Data()), *this);
}
std::uint32_t Value::ToUInt32() const {
    return Unwrap(ToIntegerOutcome<std::uint32_t>(Data()), *this);
}
std::uint64_t Value::ToUInt64() const {
    return Unwrap(ToIntegerOutcome<std::uint64_t>(Data()), *this);
}
float Value::ToSingle() const {
    return Unwrap(ToRealOutcome<float>(Data()), *this);
}
double Value::ToDouble() const {
    return Unwrap(ToRealOutcome<double>(Data()), *this);
}

// The TryTo versions run the same conversion and drop the reason, so an empty result may mean a
// wrong kind, bad text or a number out of range.
std::optional<bool> Value::TryToBool() const {
    return ToBoolOutcome(Data()).value;
}
std::optional<std::int32_t> Value::TryToInt32() const {
    return ToIntegerOutcome<std::int32_t>(Data()).value;
}
std::optional<std::int64_t> Value::TryToInt64() const {
    return ToIntegerOutcome<std::int64_t>(Data()).value;
}
std::optional<std::uint8_t> Value::TryToUInt8() const {
    return ToIntegerOutcome<std::uint8_t>(Data()).value;
}
std::optional<float> Value::TryToSingle() const {
    return ToRealOutcome<float>(Data()).value;
}
std::optional<double> Value::TryToDouble() const {
    return ToRealOutcome<double>(Data()).value;
}

// Lists and dictionaries print their type name, not their contents, and so does an object whose
// ops have no toString. An empty value gives an empty string, and a char that is half of a
// surrogate pair comes out as U+FFFD.
std::string Value::ToString() const {
    return std::visit(
        [this](const auto& v) -> std::string {
            using S = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<S, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<S, bool>)
                return v ? "True" : "False";
            else if constexpr (std::is_same_v<S, char16_t>)
                return Utf16::ToUtf8(std::u16string(1, v));
            else if constexpr (std::is_integral_v<S>)
                return std::to_string(v);
            else if constexpr (std::is_floating_point_v<S>)
                return NumberFormat::General(v);
            else if constexpr (std::is_same_v<S, EnumValue>)
                return EnumTypes::NameOf(v);
            else if constexpr (std::is_same_v<S, Vector2>)
                return VectorText({v.x, v.y});
            else if constexpr (std::is_same_v<S, Vector3>)
                return VectorText({v.x, v.y, v.z});
            else if constexpr (std::is_same_v<S, Quaternion>)
                return VectorText({v.x, v.y, v.z, v.w});
            else if constexpr (std::is_same_v<S, std::string>)
                return v;
            else if constexpr (std::is_same_v<S, ObjectRef>)
                return v.ops->toString ? v.ops->toString(v.pointer.get()) : TypeName();
            else
                return TypeName();
        },
        Data());
}

std::string Value::ToString(std::string_view format) const {
    return Formatter::FormatValue(*this, format);
}

bool operator==(const Value& a, const Value& b) {
    // No conversion takes place between kinds, so an Int32 of 1 does not equal an Int64 of 1.
    // Matching indices also guarantee that the std::get below finds the same alternative.
    if (a.Data().index() != b.Data().index())
        return false;
    return std::visit(
        [&b](const auto& x) -> bool {
            using S = std::decay_t<decltype(x)>;
            const auto& y = std::get<S>(b.Data());
            if constexpr (std::is_floating_point_v<S>)
                return SameReal(x, y);
            else if constexpr (detail::kIsShared<S>)
                return x == y || *x == *y;
            else if constexpr (std::is_same_v<S, ObjectRef>) {
                // The same instance is equal without calling the hook. Otherwise both must have
                // the same type and supply an equals function; without one, objects are equal only
                // by identity.
                if (x.pointer == y.pointer)
                    return true;
                return x.ops->type() == y.ops->type() && x.ops->equals &&
                       x.ops->equals(x.pointer.get(), y.pointer.get());
            } else
                return x == y;
        },
        a.Data());
}

// Two separate lists with the same items are equal by == but not here. If the other side is of a
// different kind, its accessor gives null, which cannot match the non-null pointer held here.
bool Value::SameReference(const Value& other) const {
    if (const auto* object = Object()) {
        const auto* theirs = other.Object();
        return theirs && theirs->pointer == object->pointer;
    }
    if (auto list = AsList())
        return list == other.AsList();
    if (auto dict = AsDict())
        return dict == other.AsDict();
    if (auto dict = AsByteDict())
        return dict == other.AsByteDict();
    // The remaining kinds, such as numbers and strings, have no identity of their own, so equal
    // contents count as the same.
    return *this == other;
}

} // namespace engine
