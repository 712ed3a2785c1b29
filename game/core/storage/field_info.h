#pragma once

#include "engine/base/errors.h"
#include "engine/storage/sql_value.h"

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>

namespace engine {
struct FieldInfo;
}

namespace Zarn {

/// The kinds of field a stored record may have, as far as storing and converting go.
enum class FieldType : std::uint8_t { Text, Int32, Int64, Double, Float, Bool, Int16, Byte, Char, Enum, Other };

/// One public field of a stored record type: its name (which is its column's name), its kind and
/// how to read and write it on a record.
struct FieldInfo {
    std::string name;
    FieldType type = FieldType::Other;
    std::string typeName;
    /// The field's value as the database would hold it; NULL for kinds it cannot hold.
    std::function<engine::SqlValue(const void* record)> read;
    /// Assigns an already converted value; throws InvalidCastError when it does not fit.
    std::function<void(void* record, const engine::SqlValue& value)> write;
};

template <typename F>
constexpr FieldType FieldTypeOf() {
    if constexpr (std::is_same_v<F, std::string>)
        return FieldType::Text;
    else if constexpr (std::is_same_v<F, bool>)
        return FieldType::Bool;
    else if constexpr (std::is_same_v<F, char16_t>)
        return FieldType::Char;
    else if constexpr (std::is_same_v<F, std::uint8_t>)
        return FieldType::Byte;
    else if constexpr (std::is_same_v<F, std::int16_t>)
        return FieldType::Int16;
    else if constexpr (std::is_same_v<F, std::int32_t>)
        return FieldType::Int32;
    else if constexpr (std::is_same_v<F, std::int64_t>)
        return FieldType::Int64;
    else if constexpr (std::is_same_v<F, float>)
        return FieldType::Float;
    else if constexpr (std::is_same_v<F, double>)
        return FieldType::Double;
    else if constexpr (std::is_enum_v<F>)
        return FieldType::Enum;
    else
        return FieldType::Other;
}

std::string DemangledTypeName(const char* mangled);

/// Describes a field as the generated reflection tables list it; its kind comes from its
/// declared type, and it is read and written through the tables.
FieldInfo MakeField(const engine::FieldInfo& reflected);

/// Describes the field `member` of record type T (the member may belong to a base of T).
template <typename T, typename C, typename F>
FieldInfo MakeField(std::string name, F C::* member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo info;
    info.name = std::move(name);
    info.type = FieldTypeOf<F>();
    info.typeName = DemangledTypeName(typeid(F).name());
    info.read = [member](const void* record) -> engine::SqlValue {
        const F& value = static_cast<const T*>(record)->*member;
        if constexpr (std::is_same_v<F, std::string>)
            return value;
        else if constexpr (std::is_floating_point_v<F>)
            return static_cast<double>(value);
        else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>)
            return static_cast<std::int64_t>(value);
        else
            return {};
    };
    info.write = [member, fieldName = info.name](void* record, const engine::SqlValue& value) {
        F& field = static_cast<T*>(record)->*member;
        if constexpr (std::is_same_v<F, std::string>) {
            if (const auto* text = std::get_if<std::string>(&value)) {
                field = *text;
                return;
            }
        } else if constexpr (std::is_floating_point_v<F>) {
            if (const auto* real = std::get_if<double>(&value)) {
                field = static_cast<F>(*real);
                return;
            }
        } else if constexpr (std::is_integral_v<F> || std::is_enum_v<F>) {
            if (const auto* integer = std::get_if<std::int64_t>(&value)) {
                field = static_cast<F>(*integer);
                return;
            }
        }
        throw engine::InvalidCastError("The value does not fit the field " + fieldName + ".");
    };
    return info;
}

} // namespace Zarn
