#include "game/core/storage/db_model.h"

#include "engine/base/log.h"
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
    if (digits.starts_with('+'))
        digits.remove_prefix(1);
    std::int64_t value = 0;
    const auto [ptr, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || ptr != digits.data() + digits.size())
        throw InvalidCastError("The text \"" + text + "\" is not an integer.");
    return value;
}

std::int64_t ToInteger(const SqlValue& value, std::int64_t min, std::int64_t max) {
    std::int64_t result = 0;
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        result = *integer;
    } else if (const auto* real = std::get_if<double>(&value)) {
        // The default rounding mode takes halves to the even neighbour.
        const double rounded = std::nearbyint(*real);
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
    if (s.size() == 2 && (byte(0) & 0xe0) == 0xc0)
        return (byte(0) & 0x1f) << 6 | (byte(1) & 0x3f);
    if (s.size() == 3 && (byte(0) & 0xf0) == 0xe0)
        return (byte(0) & 0x0f) << 12 | (byte(1) & 0x3f) << 6 | (byte(2) & 0x3f);
    throw InvalidCastError("The text \"" + s + "\" is not one character.");
}

} // namespace

SqlValue DBModelBase::ConvertToBaseType(const SqlValue& value, FieldType type, const std::string& typeName) {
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

void DBModelBase::ImportRow(void* record, const std::vector<FieldInfo>& fields, const SqliteDataReader& reader) {
    const int count = reader.FieldCount();
    for (int i = 0; i < count; ++i) {
        const std::string name = reader.GetName(i);
        for (const FieldInfo& field : fields) {
            if (field.name != name)
                continue;
            SqlValue value = reader.GetValue(i);
            // The layer itself stores NULL for the kinds it cannot hold (bool, enumerations), so a
            // NULL read back leaves such a field as it was instead of failing the whole row.
            if (engine::IsNull(value) && field.type != FieldType::Text)
                continue;
            try {
                value = ConvertToBaseType(value, field.type, field.typeName);
            } catch (const InvalidCastError& error) {
                // Passed on as it came; the field's own check decides whether it still fits.
                engine::Log::Exception(error, "DBModel.Import " + name);
            }
            field.write(record, value);
        }
    }
}

} // namespace Zarn
