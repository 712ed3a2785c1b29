/*
 * Turns a field's value into the form that is bound to a statement. The conversion runs once, in
 * the constructor, so `ColumnValue` hands out a finished value.
 */
#include "game/core/storage/column.h"

#include <algorithm>
#include <cctype>

namespace Zarn {

namespace {

engine::SqlValue Stored(FieldType type, const engine::SqlValue& value) {
    switch (type) {
    case FieldType::Text:
        // A missing text is stored as empty text.
        return engine::IsNull(value) ? engine::SqlValue(std::string()) : value;
    case FieldType::Int32:
        // Keeps the low 32 bits, so 4294967301 is stored as 5. A value that is not an integer
        // passes through unchanged.
        if (const auto* integer = std::get_if<std::int64_t>(&value))
            return static_cast<std::int64_t>(static_cast<std::int32_t>(*integer));
        return value;
    case FieldType::Int64:
    case FieldType::Double:
    case FieldType::Float:
        return value;
    default:
        return {};
    }
}

} // namespace

Column::Column(FieldType type, std::string name, const engine::SqlValue& value)
    : _columnName(std::move(name)), _columnType(type), _value(Stored(type, value)) {}

// Only the start of the name counts, so an integer "idle" is a key just as "ID" is, while a text
// "id" is not.
bool Column::IsPrimaryKey() const {
    std::string lower = _columnName;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool integer = _columnType == FieldType::Int32 || _columnType == FieldType::Int64;
    return integer && (lower.starts_with("id") || lower.starts_with("_id"));
}

} // namespace Zarn
