#pragma once

#include "engine/base/date_time.h"
#include "engine/base/errors.h"
#include "engine/reflect/type_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

struct ResCost;
struct RewardContentItem;

/// The field formats inside the configuration texts: tolerant numbers and dates, costs ("JB:500")
/// and cost lists, percentages ("25%"), chest codes ("BX12"), columns found by their header, and
/// the parts of a server address, and a few operations that reach a record's fields by their
/// reflected names. Stateless. The cost and reward readers are defined with the store and the
/// chests, which own those types.
class CfgDataUtils {
public:
    /// The number, or the default for nothing, an empty text or one that is no such number.
    static std::int32_t TryParseInt(const std::optional<std::string>& source, std::int32_t defaultValue);
    static float TryParseFloat(const std::optional<std::string>& source, float defaultValue);
    static engine::DateTime TryParseDateTime(const std::optional<std::string>& source, engine::DateTime defaultValue);
    /// The element of `source` under `header`; nothing when the lists differ in length or the
    /// header is not there (the first of equal headers wins).
    static std::optional<std::string> GetParam(const std::vector<std::string>& source,
                                               const std::vector<std::string>& headers, std::string_view header);
    /// "25%" gives 0.25; the empty text 0; a text that is no number throws `FormatError`.
    static float ParseFloat(std::string_view _value);
    /// The host (with its port) of a URL.
    static std::string GetIpFromUrl(std::string_view url);
    /// The first path segment of a URL with a scheme; empty when there is none.
    static std::string GetServerProjectRoot(std::string_view url);
    /// The canonical ids of a list of resource ids.
    static std::vector<std::string> ParseCostTypeList(std::string_view str, char split);
    /// Costs in the order of the text; a piece that is no cost is logged and gives "none" and 0.
    static std::vector<ResCost> ParseResCostList(std::string_view str, char split);
    /// One cost with its canonical id; on any failure logs "数据:<text> 格式错误,需要处理.<why>" and
    /// gives the empty cost.
    static ResCost ParseResCost(const std::optional<std::string>& str, char split);
    /// The number after the first "BX" of the text; 0 when there is none.
    static std::int32_t ExtractChestId(const std::optional<std::string>& cfgStr);
    /// The rewards of a ','-separated list of reward strings, without empty pieces and those of
    /// amount 0; a reward amount that is no integer throws `FormatError` to the table's load.
    static std::vector<RewardContentItem> ParseRewardList(const std::optional<std::string>& rwdStr);
    /// Stores into the field of `instance` the vector that `dataValue` reads as ("(1,2.5,0)" or
    /// "1,2.5,0"), or else the text unchanged. The field's type decides which store succeeds; the
    /// wrong kind for the field throws to the caller.
    static void TrySetVector3(const engine::FieldInfo& fieldInfo, void* instance, const std::string& dataValue);
    /// Fills the fields `_<member>` that are not public (static ones too) from the members of a
    /// flat JSON object, in the order of the text. Numbers become 32-bit integers or floats, texts
    /// go through `TrySetVector3`; a list or an object is logged as "<value> invalid type" and
    /// skipped, as is a member without a field. A text that is no object sets nothing; a value of
    /// the wrong kind for its field throws, with the members before it applied.
    static void SetPrivateFieldByReflection(const engine::TypeInfo& type, void* instance, const std::string& txt);
    template <typename T>
    static void SetPrivateFieldByReflection(T& instance, const std::string& txt) {
        SetPrivateFieldByReflection(TypeOf<T>(), &instance, txt);
    }
    /// A record's public fields as one JSON object, field name to value; a field that is itself an
    /// object is written as its text form. The text form of a few record types.
    static std::string ToSimpleString(const engine::TypeInfo& type, const void* obj);
    template <typename T>
    static std::string ToSimpleString(const T& obj) {
        return ToSimpleString(TypeOf<T>(), &obj);
    }

    /// The element at `index` converted to T; the default for an index outside the array or an
    /// empty element. An element that does not convert throws.
    template <typename T>
    static T TryGet(const std::vector<std::string>* arr, std::size_t index, T defaultVal);
    /// `array` itself when it has exactly `length` elements, else a new one of defaults.
    template <typename T>
    static std::vector<T> NewArrayIfNullOrLengthNotEqual(std::vector<T>&& array, std::size_t length) {
        if (array.size() == length)
            return std::move(array);
        return std::vector<T>(length);
    }

private:
    template <typename T>
    static const engine::TypeInfo& TypeOf() {
        const engine::TypeInfo* type = engine::Reflection::Of<T>();
        if (type == nullptr)
            throw engine::ArgumentError(std::string("the type ") + typeid(T).name() + " is not reflected");
        return *type;
    }
};

template <>
std::int32_t CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::int32_t defaultVal);
template <>
float CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, float defaultVal);
template <>
std::string CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::string defaultVal);

} // namespace Zarn
