/*
 * Turns loosely typed dictionary values and delimited texts into numbers, vectors, lists and enum
 * numbers. The scalar and vector readers share one lookup that treats a none value like a missing
 * key, while the enum reader looks up by itself because it tells the two apart. Parsing of
 * delimited text falls back to zeros. The entry converters serve the header's fill loop for
 * integer-keyed tables, where a thrown error ends the fill.
 */
#include "game/core/data/data_util.h"

#include "engine/base/enum_types.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "game/core/extensions/split_text.h"

namespace Zarn {
namespace {

/// The stored value, or null when the key is missing or holds none.
const engine::Value* Field(const engine::ValueDict& dic, std::string_view key) {
    const engine::Value* v = dic.Find(key);
    return v && !v->IsNone() ? v : nullptr;
}

/// The exact type as it is, anything else through its text form.
template <typename T, typename Parse>
T ReadScalar(const engine::ValueDict& dic, std::string_view key, T defaultVal, Parse parse) {
    const engine::Value* v = Field(dic, key);
    if (!v)
        return defaultVal;
    if (v->Is<T>())
        return v->Get<T>();
    // A 64-bit 7 read as Int32 is not the exact type, so it becomes "7" and parses back to 7;
    // "abc" fails to parse and gives the default.
    return parse(v->ToString()).value_or(defaultVal);
}

std::vector<std::string_view> SplitKeepingEmpty(std::string_view str, char split) {
    // The separator view points at the parameter itself, so it is valid only during this call.
    return Extensions::SplitKeepingEmpty(str, std::string_view(&split, 1));
}

/// The first `count` components of a vector text, or nothing when the text has fewer that parse.
template <std::size_t Count>
std::optional<std::array<float, Count>> VectorParts(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const auto parts = SplitKeepingEmpty(text, ',');
    // Extra parts are accepted and never parsed: for three components "1,2,3,x" gives 1, 2, 3.
    // "1,,3" has enough parts but fails below on the empty one.
    if (parts.size() < Count)
        return std::nullopt;
    std::array<float, Count> components{};
    for (std::size_t i = 0; i < Count; ++i) {
        const auto component = engine::NumberParse::TryParseSingle(parts[i]);
        if (!component)
            return std::nullopt;
        components[i] = *component;
    }
    return components;
}

/// A vector text as `ParseVector3` reads it: the brackets go only when the text opens with one.
std::string_view Unbracketed(std::string_view text) {
    // The empty check must come first, since front() on an empty view is undefined. A text such as
    // "1,2,3)" keeps its bracket, so its last part "3)" does not parse.
    if (text.empty() || text.front() != '(')
        return text;
    return Extensions::TrimBrackets(text);
}

} // namespace

std::int32_t DataUtil::TryGetInt(const engine::ValueDict& dic, std::string_view key, std::int32_t defaultVal) {
    return ReadScalar(dic, key, defaultVal, engine::NumberParse::TryParseInt32);
}

float DataUtil::TryGetFloat(const engine::ValueDict& dic, std::string_view key, float defaultVal) {
    return ReadScalar(dic, key, defaultVal, engine::NumberParse::TryParseSingle);
}

double DataUtil::TryGetDouble(const engine::ValueDict& dic, std::string_view key, double defaultVal) {
    return ReadScalar(dic, key, defaultVal, engine::NumberParse::TryParseDouble);
}

std::int64_t DataUtil::TryGetLong(const engine::ValueDict& dic, std::string_view key, std::int64_t defaultVal) {
    return ReadScalar(dic, key, defaultVal, engine::NumberParse::TryParseInt64);
}

std::string DataUtil::TryGetString(const engine::ValueDict& dic, std::string_view key, std::string defaultVal) {
    const engine::Value* v = Field(dic, key);
    return v ? v->ToString() : defaultVal;
}

std::shared_ptr<engine::ValueDict> DataUtil::TryGetDictionary(const engine::ValueDict* dic, std::string_view key) {
    const engine::Value* v = dic ? Field(*dic, key) : nullptr;
    return v ? v->AsDict() : nullptr;
}

std::shared_ptr<engine::ValueList> DataUtil::TryGetList(const engine::ValueDict* dic, std::string_view key) {
    const engine::Value* v = dic ? Field(*dic, key) : nullptr;
    return v ? v->AsList() : nullptr;
}

std::vector<std::int32_t> DataUtil::TryGetIntList(const engine::ValueDict* dic, std::string_view key) {
    std::vector<std::int32_t> result;
    const auto list = TryGetList(dic, key);
    if (!list)
        return result;
    // The try block surrounds the whole loop, so elements converted before a failure are kept: 1,
    // "x", 3 gives a list holding just 1.
    try {
        for (const engine::Value& element : *list)
            result.push_back(element.ToInt32());
    } catch (const engine::Error& error) {
        engine::Log::Exception(error, "TryGetIntList");
    }
    return result;
}

// Does the work of TryGetEnum outside the template: the enumeration arrives as a type index and
// the result goes back as a number for the caller to cast.
std::int64_t DataUtil::EnumFromField(const engine::ValueDict* dic, std::string_view key, std::type_index type) {
    if (!dic) {
        engine::Log::Error("TryGetEnum: no dictionary to read '" + std::string(key) + "' from");
        return 0;
    }
    // Looks up directly rather than through Field, which would merge a missing key (quiet) with a
    // none value (logged).
    const engine::Value* v = dic->Find(key);
    if (!v)
        return 0;
    if (v->IsNone()) {
        engine::Log::Error("TryGetEnum: '" + std::string(key) + "' holds no value");
        return 0;
    }
    const std::string text = v->ToString();
    // The result is optional, so a member whose number is 0 still counts as found and is not
    // logged.
    if (auto parsed = engine::EnumTypes::Parse(type, text, true))
        return *parsed;
    engine::Log::Error("TryGetEnum: requested value '" + text + "' was not found in " +
                       engine::Value::ShortTypeName(type));
    return 0;
}

engine::Vector3 DataUtil::TryGetVector3(const engine::ValueDict& dic, std::string_view key,
                                        engine::Vector3 defaultVal) {
    const engine::Value* v = Field(dic, key);
    // The temporary text lives until the end of this expression, long enough for the views taken
    // of it. The default covers a missing or none value; malformed text gives the zero vector
    // instead.
    return v ? ParseVector3(v->ToString()) : defaultVal;
}

engine::Vector3 DataUtil::TryGetVector2(const engine::ValueDict& dic, std::string_view key,
                                        engine::Vector2 defaultVal) {
    const engine::Value* v = Field(dic, key);
    return static_cast<engine::Vector3>(v ? ParseVector2(v->ToString()) : defaultVal);
}

engine::Vector3 DataUtil::ParseVector3(std::string_view valStr) {
    const std::string_view text = Unbracketed(valStr);
    if (const auto c = VectorParts<3>(text))
        return {(*c)[0], (*c)[1], (*c)[2]};
    engine::Log::Error("ParseVector3 error :" + std::string(text));
    return {};
}

engine::Vector2 DataUtil::ParseVector2(std::string_view valStr) {
    const std::string_view text = Unbracketed(valStr);
    if (const auto c = VectorParts<2>(text))
        return {(*c)[0], (*c)[1]};
    engine::Log::Error("ParseVector2 error :" + std::string(text));
    return {};
}

std::vector<std::int32_t> DataUtil::ParseIntList(std::string_view str, char split) {
    std::vector<std::int32_t> result;
    // Without this check the empty text would split into one empty part and yield a list holding a
    // single 0.
    if (str.empty())
        return result;
    // Bad parts become 0 instead of being dropped, so later elements keep their positions:
    // "4||x|5" gives 4, 0, 0, 5.
    for (std::string_view part : SplitKeepingEmpty(str, split))
        result.push_back(engine::NumberParse::TryParseInt32(part).value_or(0));
    return result;
}

std::vector<float> DataUtil::ParseFloatList(std::string_view str, char split) {
    std::vector<float> result;
    if (str.empty())
        return result;
    for (std::string_view part : SplitKeepingEmpty(str, split))
        result.push_back(engine::NumberParse::TryParseSingle(part).value_or(0.0f));
    return result;
}

std::vector<std::string> DataUtil::ParseStringList(std::string_view str, char split) {
    std::vector<std::string> result;
    for (std::string_view part : SplitKeepingEmpty(str, split))
        result.emplace_back(part);
    return result;
}

// Takes untyped pointers so that one function serves the fill loop for every map type.
bool DataUtil::CheckArguments(const void* rawDic, const void* outputDic) {
    if (rawDic && outputDic)
        return true;
    engine::Log::Error("参数不能为空!");
    return false;
}

// Keys that differ as text can give the same number: "7" and " 7 " both parse to 7, and the later
// entry replaces the earlier.
std::optional<std::int32_t> DataUtil::IntKey(const std::string& key) {
    return engine::NumberParse::TryParseInt32(key);
}

namespace {

// A none value has an empty text form, so without this check it would be stored as an empty string
// or a zero vector.
void RequireValue(const engine::Value& value) {
    if (value.IsNone())
        throw engine::NullReferenceError("Object reference not set to an instance of an object.");
}

} // namespace

// A none value throws, but text that ParseVector3 cannot read is logged and stored as the zero
// vector, and the fill goes on.
engine::Vector3 DataUtil::Vector3Entry(const engine::Value& value) {
    RequireValue(value);
    return ParseVector3(value.ToString());
}

std::string DataUtil::StringEntry(const engine::Value& value) {
    RequireValue(value);
    return value.ToString();
}

float DataUtil::FloatEntry(const engine::Value& value) {
    RequireValue(value);
    const std::string text = value.ToString();
    if (auto parsed = engine::NumberParse::TryParseSingle(text))
        return *parsed;
    // Throwing ends the fill: with "1" as "2.5", "2" as "x" and "3" as "4", key 1 is stored, key 2
    // is not added because conversion runs before the map lookup, and key 3 is never reached.
    throw engine::FormatError("Input string '" + text + "' was not in a correct format for Single.");
}

std::int32_t DataUtil::IntEntry(const engine::Value& value) {
    // Converts directly instead of through text, so a real 2.5 is rounded to 2, whereas TryGetInt
    // would give its default.
    return value.ToInt32();
}

} // namespace Zarn
