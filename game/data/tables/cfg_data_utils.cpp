/*
 * Converts configuration text into typed values and fills or prints objects through their
 * reflection data. The small parsers mostly answer unusable input with a default, zero or an empty
 * result, while ParseFloat throws. SetPrivateFieldByReflection walks a JSON object and routes its
 * strings through TrySetVector3, and ToSimpleString goes the other way, from public fields to
 * JSON. Nothing is kept between calls.
 */
#include "game/data/tables/cfg_data_utils.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"

#include <algorithm>

namespace Zarn {

namespace {

// A null array, an index past the end and an empty string all count as missing, which is when the
// TryGet versions use their default. The pointer refers into the caller's vector, so it must not
// outlive it.
const std::string* Element(const std::vector<std::string>* arr, std::size_t index) {
    if (!arr || index >= arr->size() || (*arr)[index].empty())
        return nullptr;
    return &(*arr)[index];
}

} // namespace

// An absent source and one that does not parse give the same default, so the caller cannot tell
// them apart.
std::int32_t CfgDataUtils::TryParseInt(const std::optional<std::string>& source, std::int32_t defaultValue) {
    return source ? engine::NumberParse::TryParseInt32(*source).value_or(defaultValue) : defaultValue;
}

float CfgDataUtils::TryParseFloat(const std::optional<std::string>& source, float defaultValue) {
    return source ? engine::NumberParse::TryParseSingle(*source).value_or(defaultValue) : defaultValue;
}

engine::DateTime CfgDataUtils::TryParseDateTime(const std::optional<std::string>& source,
                                                engine::DateTime defaultValue) {
    return source ? engine::DateTime::TryParse(*source).value_or(defaultValue) : defaultValue;
}

std::optional<std::string> CfgDataUtils::GetParam(const std::vector<std::string>& source,
                                                  const std::vector<std::string>& headers, std::string_view header) {
    // Values are matched to headers by position, so a row of another length is refused as a whole.
    // With headers id, name and row 7, Ace, the header name is at index 1 and gives Ace; a
    // repeated header gives its first column.
    if (source.size() != headers.size())
        return std::nullopt;
    const auto it = std::find(headers.begin(), headers.end(), header);
    if (it == headers.end())
        return std::nullopt;
    return source[static_cast<std::size_t>(it - headers.begin())];
}

// "25%" gives 0.25, "1.5" gives 1.5 and an empty text gives 0.
float CfgDataUtils::ParseFloat(std::string_view _value) {
    constexpr float kPercent = 100.0f;
    if (_value.empty())
        return 0.0f;
    const bool percent = _value.back() == '%';
    const std::string_view number = percent ? _value.substr(0, _value.size() - 1) : _value;
    const std::optional<float> parsed = engine::NumberParse::TryParseSingle(number);
    // A text with a percent sign that does not end in one, such as "5%0", is refused here whatever
    // the number parser makes of it.
    if (!parsed || (!percent && _value.find('%') != std::string_view::npos))
        throw engine::FormatError("Input string '" + std::string(_value) + "' was not in a correct format.");
    return percent ? *parsed / kPercent : *parsed;
}

std::string CfgDataUtils::GetIpFromUrl(std::string_view url) {
    if (const std::size_t scheme = url.find("://"); scheme != std::string_view::npos)
        url.remove_prefix(scheme + 3);
    // Takes everything up to the next slash, so a port stays in the result. Without a slash, find
    // returns npos and substr takes the whole rest.
    return std::string(url.substr(0, url.find('/')));
}

std::string CfgDataUtils::GetServerProjectRoot(std::string_view url) {
    constexpr int kRootStart = 3;
    std::size_t start = std::string_view::npos;
    int slashes = 0;
    for (std::size_t i = 0; i < url.size(); ++i) {
        if (url[i] != '/')
            continue;
        ++slashes;
        if (slashes == kRootStart)
            start = i + 1;
        else if (slashes == kRootStart + 1)
            return std::string(url.substr(start, i - start));
    }
    return {};
}

std::int32_t CfgDataUtils::ExtractChestId(const std::optional<std::string>& cfgStr) {
    if (!cfgStr)
        return 0;
    const std::size_t start = cfgStr->find("BX");
    if (start == std::string::npos)
        return 0;
    // The digits need not follow "BX" directly, and those before it are ignored: "A7BX_35,2" gives
    // 35.
    const std::size_t first = cfgStr->find_first_of("0123456789", start);
    if (first == std::string::npos)
        return 0;
    const std::size_t last = cfgStr->find_first_not_of("0123456789", first);
    // When the digits run to the end, last is npos and substr cuts the oversized length to what is
    // left. A number too large for 32 bits gives 0.
    return engine::NumberParse::TryParseInt32(std::string_view(*cfgStr).substr(first, last - first)).value_or(0);
}

template <>
std::int32_t CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::int32_t defaultVal) {
    const std::string* element = Element(arr, index);
    // The default covers only a missing element; any non-empty text goes to the conversion,
    // numeric or not.
    return element ? engine::Value(*element).ToInt32() : defaultVal;
}

template <>
float CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, float defaultVal) {
    const std::string* element = Element(arr, index);
    return element ? engine::Value(*element).ToSingle() : defaultVal;
}

template <>
std::string CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::string defaultVal) {
    const std::string* element = Element(arr, index);
    return element ? *element : defaultVal;
}

void CfgDataUtils::TrySetVector3(const engine::FieldInfo& fieldInfo, void* instance, const std::string& dataValue) {
    std::string_view text = dataValue;
    // Strips all the outer brackets, so "((1,2,3))" becomes "1,2,3" and "()" becomes empty. A text
    // bracketed on one side only is left as it is.
    if (text.starts_with('(') && text.ends_with(')')) {
        const std::size_t first = text.find_first_not_of("()");
        text = first == std::string_view::npos ? std::string_view()
                                               : text.substr(first, text.find_last_not_of("()") - first + 1);
    }
    const std::vector<std::string> pieces = DataUtil::ParseStringList(std::string(text), ',');
    if (pieces.size() == 3) {
        const auto x = engine::NumberParse::TryParseSingle(pieces[0]);
        const auto y = engine::NumberParse::TryParseSingle(pieces[1]);
        const auto z = engine::NumberParse::TryParseSingle(pieces[2]);
        // The shape of the text decides, not the field's type: exactly three numbers become a
        // vector, and everything else is stored below as the unchanged string, brackets included.
        if (x && y && z) {
            fieldInfo.set(instance, engine::Value(engine::Vector3(*x, *y, *z)));
            return;
        }
    }
    fieldInfo.set(instance, engine::Value(dataValue));
}

void CfgDataUtils::SetPrivateFieldByReflection(const engine::TypeInfo& type, void* instance, const std::string& txt) {
    const auto parsed = engine::Json::TryParse(txt);
    const auto members = parsed ? parsed->AsDict() : nullptr;
    if (!members)
        return;
    for (const auto& [name, value] : *members) {
        // Member "speed" fills field "_speed". Names without a field, public fields and fields
        // without a setter are skipped silently.
        const engine::FieldInfo* field = type.FindField("_" + name);
        if (field == nullptr || field->access == engine::Access::Public || field->set == nullptr)
            continue;
        switch (value.Type()) {
        case engine::ValueType::Bool:
        case engine::ValueType::Int32:
        case engine::ValueType::Float:
            field->set(instance, value);
            break;
        // Wide numbers are narrowed first, so a setter receives 32-bit integers and
        // single-precision floats only.
        case engine::ValueType::Int64:
            field->set(instance, engine::Value(value.ToInt32()));
            break;
        case engine::ValueType::Double:
            field->set(instance, engine::Value(value.ToSingle()));
            break;
        case engine::ValueType::String:
            TrySetVector3(*field, instance, value.ToString());
            break;
        // A JSON null leaves the field at its current value.
        case engine::ValueType::None:
            break;
        // Other kinds, such as nested objects, are logged and skipped, and the remaining members
        // are still applied.
        default:
            engine::Log::Error(engine::Json::Write(value) + " invalid type");
            break;
        }
    }
}

std::string CfgDataUtils::ToSimpleString(const engine::TypeInfo& type, const void* obj) {
    auto row = engine::Value::NewDict();
    engine::ValueDict& fields = *row.AsDict();
    // The field getters are called with a non-const pointer; the object is only meant to be read
    // through it.
    void* object = const_cast<void*>(obj);
    for (const engine::FieldInfo& field : type.fields) {
        if (field.access != engine::Access::Public || field.isStatic || field.get == nullptr)
            continue;
        engine::Value value = field.get(object);
        // A nested object goes in as its string form, not as a JSON object of its own fields.
        if (value.Type() == engine::ValueType::Object)
            value = engine::Value(value.ToString());
        fields[field.name] = std::move(value);
    }
    return engine::Json::Write(row);
}

} // namespace Zarn
