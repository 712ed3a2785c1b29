#pragma once

#include "engine/base/date_time.h"
#include "game/chests/reward_content_item.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The field formats inside the configuration texts: tolerant numbers and dates, costs ("JB:500")
/// and cost lists, percentages ("25%"), chest codes ("BX12"), columns found by their header, and
/// the parts of a server address. Stateless.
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
    // PENDING(reflect): TrySetVector3, SetPrivateFieldByReflection and ToSimpleString reach fields by name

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
};

template <>
std::int32_t CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::int32_t defaultVal);
template <>
float CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, float defaultVal);
template <>
std::string CfgDataUtils::TryGet(const std::vector<std::string>* arr, std::size_t index, std::string defaultVal);

} // namespace Zarn
