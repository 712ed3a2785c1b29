#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace Zarn {

/// One member of a flat configuration object, bound by its exact name to a field of the table.
template <typename T>
struct CfgField {
    std::string_view name;
    std::variant<std::int32_t T::*, float T::*, bool T::*, std::string T::*> member;
};

void LogMissingCfgField(std::string_view name);
/// The object of a flat table's text; null, after logging "数据配置错误!", for no text or a text
/// that is not a JSON object.
std::shared_ptr<engine::ValueDict> ParseCfgObject(const std::optional<std::string>& text);

namespace detail {
/// Converts one member's value to the field's type and stores it; logs and leaves the field as it
/// was when the value does not convert. Gives the converted value, none when nothing was stored.
template <typename Field>
engine::Value BindCfgField(Field& field, std::string_view name, const engine::Value& value);
} // namespace detail

/// Binds the members of a flat configuration object to a table's fields by name, in the order of
/// `fields` (which is also the order of the log lines). A missing member logs its name followed
/// by " 字段未配置!"; a member without a value is skipped; one that does not convert is logged and
/// its field keeps its value. Nothing stops the pass. With `writeBack` the converted values
/// replace the parsed ones in `dict`, for the tables that look members up again later.
template <typename T>
void BindCfgFields(T& table, engine::ValueDict& dict, std::span<const CfgField<T>> fields, bool writeBack) {
    for (const CfgField<T>& field : fields) {
        const engine::Value* value = dict.Find(field.name);
        if (!value) {
            LogMissingCfgField(field.name);
            continue;
        }
        const engine::Value converted = std::visit(
            [&](auto member) { return detail::BindCfgField(table.*member, field.name, *value); }, field.member);
        if (writeBack && !converted.IsNone())
            dict.Set(field.name, converted);
    }
}

} // namespace Zarn
