/*
 * Fills records from database rows or dictionaries, matching values to fields by name. `ImportRow`
 * and `ImportDict` both end in `Assign`, which converts the value to the field's kind through
 * `ConvertToBaseType` and then calls the field's own writer. The To and Parse helpers do the
 * conversions and report a misfit by throwing `InvalidCastError`. Records are untyped pointers, so
 * the field list passed along must belong to the record's real type; `ReflectedModelFields` builds
 * such a list from reflection.
 */
#include "game/core/storage/db_model.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/reflect/type_info.h"
#include "game/core/storage/sqlite_data_reader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace Zarn {

namespace {

using engine::InvalidCastError;
using engine::SqlValue;

// The whole text must be consumed: "1.5" parses, but "1.5kg" and the empty text throw.
// `from_chars` ignores the locale, so the decimal separator is a point on every machine.
double ParseReal(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end)
        throw InvalidCastError("The text \"" + text + "\" is not a number.");
    return value;
}

std::int64_t ParseInteger(const std::string& text) {
    std::string_view digits = text;
    // `from_chars` accepts a leading minus but no plus, so "+5" needs its sign removed first.
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || ptr != digits.data() + digits.size())
        throw InvalidCastError("The text \"" + text + "\" is not an integer.");
    return value;
}

// Expects a value that is not NULL: whatever is neither integer nor real is read as text, and
// `std::get` would throw its own exception for a NULL. `ConvertToBaseType` rules NULL out
// beforehand.
std::int64_t ToInteger(const SqlValue& value, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        result = *integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        // The default rounding mode takes halves to the even neighbour.
        const double rounded = std::nearbyint(*real);
        // Written as a negated range test so that NaN, which fails both comparisons, is rejected
        // too. The upper bound is exclusive because the largest 64-bit integer has no exact
        // double: it rounds up to 2^63, which must not reach the cast. Rounding comes first, so
        // for a byte 255.4 gives 255 while 255.5 becomes 256 and throws.
        if (!(rounded >= static_cast<double>(min) && rounded < static_cast<double>(max) + 1.0))
            throw InvalidCastError("The value is too large or too small for the field.");
        return static_cast<std::int64_t>(rounded);
    } else {
        result = ParseInteger(std::get<std::string>(value));
    }
    if (result < min || result > max)
        throw InvalidCastError("The value is too large or too small for the field.");
    return result;
}

double ToReal(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return static_cast<double>(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return *real;
    return ParseReal(std::get<std::string>(value));
}

// Text must spell true or false in any letter case, so "1" throws although the number 1 is true.
// The cast to unsigned char in the lambda matters because `tolower` is undefined for negative
// values.
bool ToBool(const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        std::string lower = *text;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        if (lower == "true")
            return true;
        if (lower == "false")
            return false;
        throw InvalidCastError("The text \"" + *text + "\" is not True or False.");
    }
    return ToReal(value) != 0;
}

std::string ToText(const SqlValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value))
        return std::to_string(*integer);
    if (const auto* real = std::get_if<double>(&value))
        return fmt::format("{}", *real);
    return std::get<std::string>(value);
}

/// One UTF-16 unit: a number in range, or a text of exactly one character below U+10000.
std::int64_t ToChar(const SqlValue& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text == nullptr)
        return ToInteger(value, 0, std::numeric_limits<char16_t>::max());
    const auto& s = *text;
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    if (s.size() == 1 && byte(0) < 0x80)
        return byte(0);
    // Two UTF-8 bytes carry 5 and 6 bits: C3 A9 gives 3 << 6 | 0x29, which is 233.
    if (s.size() == 2 && (byte(0) & 0xe0) == 0xc0)
        return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
    // Three bytes carry 4, 6 and 6 bits: E2 82 AC gives 8192 + 128 + 44, which is 8364. Four-byte
    // characters need two UTF-16 units, so they fall through to the throw.
    if (s.size() == 3 && (byte(0) & 0xf0) == 0xe0)
        return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    throw InvalidCastError("The text \"" + s + "\" is not one character.");
}

} // namespace

SqlValue DBModelBase::ConvertToBaseType(const SqlValue& value, FieldType type, const std::string& typeName) {
    // Tested before NULL, so a NULL for one of these kinds comes back unchanged with a warning
    // instead of throwing.
    if (type == FieldType::Enum || type == FieldType::Other) {
        engine::Log::Warning(typeName + " not support ");
        return value;
    }
    if (engine::IsNull(value)) {
        if (type == FieldType::Text)
            return std::string();
        throw InvalidCastError("A NULL value cannot be converted to " + typeName + ".");
    }
    switch (type) {
    case FieldType::Float:
        // The trip through float drops the precision the field cannot hold, so the result equals
        // what a float would store.
        return static_cast<double>(static_cast<float>(ToReal(value)));
    case FieldType::Double:
        return ToReal(value);
    case FieldType::Int32:
        return ToInteger(value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    case FieldType::Int16:
        return ToInteger(value, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    case FieldType::Int64:
        return ToInteger(value, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max());
    case FieldType::Byte:
        return ToInteger(value, 0, std::numeric_limits<std::uint8_t>::max());
    case FieldType::Char:
        return ToChar(value);
    case FieldType::Text:
        return ToText(value);
    case FieldType::Bool:
        return static_cast<std::int64_t>(ToBool(value) ? 1 : 0);
    default:
        return value;
    }
}

// A failed conversion is logged, not rethrown. `value` is assigned only when the conversion
// returns, so after a failure the writer receives the original.
void DBModelBase::Assign(void* record, const FieldInfo& field, SqlValue value) {
    try {
        value = ConvertToBaseType(value, field.type, field.typeName);
    } catch (const InvalidCastError& error) {
        // Passed on as it came; the field's own check decides whether it still fits.
        engine::Log::Exception(error, "DBModel.Import " + field.name);
    }
    field.write(record, value);
}

void DBModelBase::ImportRow(void* record, const std::vector<FieldInfo>& fields, const SqliteDataReader& reader) {
    const int count = reader.FieldCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = reader.GetName(i);
        // The search does not stop at the first match, so every field with this name gets the
        // value. Columns without a field are ignored, and fields without a column keep what they
        // held. If two columns share a name, the later one overwrites the earlier unless it is
        // skipped as NULL.
        for (const FieldInfo& field : fields) {
            if (field.name != name)
                continue;
            SqlValue value = reader.GetValue(i);
            // The layer itself stores NULL for the kinds it cannot hold (bool, enumerations), so a
            // NULL read back leaves such a field as it was instead of failing the whole row.
            if (engine::IsNull(value) && field.type != FieldType::Text)
                continue;
            Assign(record, field, std::move(value));
        }
    }
}

namespace {

/// A dictionary entry as the database would hold it. A missing value is a zero of the field's
/// kind (the empty text for a text field).
SqlValue StoredForm(const engine::Value& value, const FieldInfo& field) {
    using engine::ValueType;
    // A key present without a value therefore resets the field, whereas `ImportRow` leaves a
    // non-text field alone on NULL.
    if (value.IsNone()) {
        switch (field.type) {
        case FieldType::Text:
            return std::string();
        case FieldType::Float:
        case FieldType::Double:
            return 0.0;
        case FieldType::Enum:
        case FieldType::Other:
            return {};
        default:
            return std::int64_t{0};
        }
    }
    if (value.Type() == ValueType::String)
        return value.Get<std::string>();
    if (value.Type() == ValueType::Bool)
        return std::int64_t{value.Get<bool>() ? 1 : 0};
    if (value.Type() == ValueType::Float || value.Type() == ValueType::Double)
        return value.ToDouble();
    // Must precede the integer case: an unsigned value above 2^63 - 1 has no signed 64-bit form,
    // so it travels as a real. A real field can take it, but an integer field fails the range
    // check in `ToInteger`.
    if (value.Type() == ValueType::UInt64 && value.Get<std::uint64_t>() > std::numeric_limits<std::int64_t>::max())
        return static_cast<double>(value.Get<std::uint64_t>());
    if (value.IsInteger() || value.Type() == ValueType::Char || value.Type() == ValueType::Enum)
        return value.ToInt64();
    throw InvalidCastError("A " + value.TypeName() + " does not fit the field " + field.name + ".");
}

} // namespace

// Keys absent from the dictionary leave their fields untouched. `StoredForm` runs before `Assign`
// is entered, so its exception is not caught there: it ends the import, and fields earlier in the
// list keep their new values.
void DBModelBase::ImportDict(void* record, const std::vector<FieldInfo>& fields, const engine::ValueDict& dictionary) {
    for (const FieldInfo& field : fields) {
        if (const engine::Value* value = dictionary.Find(field.name))
            Assign(record, field, StoredForm(*value, field));
    }
}

std::vector<FieldInfo> ReflectedModelFields(std::type_index type) {
    const engine::TypeInfo* info = engine::Reflection::Find(type);
    if (info == nullptr)
        throw engine::ArgumentError("The record type " + DemangledTypeName(type.name()) + " is not reflected.");
    std::vector<FieldInfo> fields;
    for (const engine::FieldInfo& reflected : info->fields) {
        // A field has to be both readable and writable through reflection to be stored and loaded,
        // so one lacking either accessor is left out. The remaining fields keep their reflected
        // order.
        if (reflected.isStatic || reflected.access != engine::Access::Public || reflected.get == nullptr ||
            reflected.set == nullptr)
            continue;
        fields.push_back(MakeField(reflected));
    }
    return fields;
}

} // namespace Zarn
