/*
 * Holds the parts of flat table binding that sit outside the header: parsing a text into a
 * dictionary, and converting one value into one typed field. `BindCfgFields` calls `BindCfgField`
 * for each member it finds, and an empty result tells it that there is nothing to write back.
 */
#include "game/data/tables/flat_cfg_binding.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "game/core/extensions/conversion_extensions.h"

namespace Zarn {

void LogMissingCfgField(std::string_view name) {
    engine::Log::Error(std::string(name) + " 字段未配置!");
}

std::shared_ptr<engine::ValueDict> ParseCfgObject(const std::optional<std::string>& text) {
    std::shared_ptr<engine::ValueDict> dict;
    if (text)
        if (std::optional<engine::Value> parsed = engine::Json::TryParse(*text))
            dict = parsed->AsDict();
    if (!dict)
        engine::Log::Error("数据配置错误!");
    return dict;
}

namespace detail {

template <typename Field>
engine::Value BindCfgField(Field& field, std::string_view name, const engine::Value& value) {
    if (value.IsNone())
        return {};
    // The conversion logs what it cannot convert and hands the value back unchanged.
    engine::Value converted = Extensions::ConvertToBaseType<Field>(value);
    // This test is how a failed conversion shows; it must precede `Get`, which asks for exactly
    // this type.
    if (!converted.Is<Field>()) {
        engine::Log::Error(std::string(name) + ": " + value.TypeName() + " " + value.ToString() + " is no " +
                           engine::Value::ShortTypeName(typeid(Field)));
        return {};
    }
    field = converted.Get<Field>();
    return converted;
}

// The template's body is not in the header, so each field type that `CfgField` can hold is
// instantiated here; a new type there needs a line here to link.
template engine::Value BindCfgField(std::int32_t&, std::string_view, const engine::Value&);
template engine::Value BindCfgField(float&, std::string_view, const engine::Value&);
template engine::Value BindCfgField(bool&, std::string_view, const engine::Value&);
template engine::Value BindCfgField(std::string&, std::string_view, const engine::Value&);

} // namespace detail

} // namespace Zarn
