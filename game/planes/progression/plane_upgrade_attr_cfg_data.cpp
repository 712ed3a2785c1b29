/*
 * Flattens the JSON table of level additions into one map keyed by category and level, and answers
 * lookups from it. Load passes the text to LoadUpragdeAttr, which rebuilds the map; both getters
 * form their key through the same RowKey. A row is therefore found only if the table spells its
 * category exactly as PlaneCategoryName does. Before a load, or after one that read no rows,
 * lookups return their defaults.
 */
#include "game/planes/progression/plane_upgrade_attr_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/extensions/split_text.h"

#include <exception>
#include <vector>

namespace Zarn {
namespace {

// Storing and looking up must use the same format: category "X" at level 3 gives "X_3". The level
// is printed from the integer, so the table's own spelling of the number does not matter.
std::string RowKey(std::string_view category, std::int32_t level) {
    return std::string(category) + "_" + std::to_string(level);
}

// The reference points into the dictionary and is valid only while that lives.
const engine::Value& Member(const engine::ValueDict& dic, std::string_view name, const std::string& category) {
    const auto* found = dic.Find(std::string(name));
    if (found == nullptr)
        throw engine::FormatError("planeUpgradeAttr: " + category + " has no \"" + std::string(name) + "\"");
    return *found;
}

} // namespace

// Returns a copy, so a caller may change it without touching the table.
PlaneUpgradeAttrCfgData::AttrMap PlaneUpgradeAttrCfgData::GetAddAttrDic(PlaneCategory planeCategory,
                                                                        std::int32_t level) const {
    const auto found = _attrDic.find(RowKey(PlaneCategoryName(planeCategory), level));
    return found != _attrDic.end() ? found->second : AttrMap();
}

float PlaneUpgradeAttrCfgData::GetAddAttr(PlaneCategory planeCategory, PlaneAttrType attrType,
                                          std::int32_t level) const {
    // Searches the table directly instead of calling GetAddAttrDic, which would copy a whole row
    // for one number.
    const auto found = _attrDic.find(RowKey(PlaneCategoryName(planeCategory), level));
    if (found == _attrDic.end())
        return 0.0f;
    const auto value = found->second.find(attrType);
    return value != found->second.end() ? value->second : 0.0f;
}

void PlaneUpgradeAttrCfgData::Load(const std::optional<std::string>& text) {
    try {
        LoadUpragdeAttr(text);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "planeUpgradeAttr");
    }
}

void PlaneUpgradeAttrCfgData::LoadUpragdeAttr(const std::optional<std::string>& text) {
    // Cleared before parsing, so a text that cannot be read leaves no rows from the previous load.
    _attrDic.clear();
    try {
        const auto parsed = engine::Json::Parse(text.value_or(""));
        const auto root = parsed.AsDict();
        if (root == nullptr)
            throw engine::FormatError("planeUpgradeAttr: the text is not an object");
        for (const auto& [category, value] : *root) {
            const auto fields = value.AsDict();
            if (fields == nullptr)
                throw engine::FormatError("planeUpgradeAttr: " + category + " is not an object");
            // Gives the row numbers their meaning: the number at position i belongs to the
            // attribute at position i.
            std::vector<PlaneAttrType> order;
            const auto orderText = Member(*fields, "attrOrd", category).ToString();
            for (const auto name : Extensions::SplitKeepingEmpty(orderText, ",")) {
                const auto type = ParsePlaneAttrType(name);
                if (!type)
                    throw engine::FormatError("planeUpgradeAttr: \"" + std::string(name) + "\" is no attribute");
                order.push_back(*type);
            }
            const auto levels = Member(*fields, "attrDic", category).AsDict();
            if (levels == nullptr)
                throw engine::FormatError("planeUpgradeAttr: " + category + "'s \"attrDic\" is not an object");
            for (const auto& [levelText, row] : *levels) {
                const auto level = engine::NumberParse::TryParseInt32(levelText);
                if (!level)
                    throw engine::FormatError("planeUpgradeAttr: \"" + levelText + "\" is not a level");
                const auto rowText = row.ToString();
                const auto numbers = Extensions::SplitKeepingEmpty(rowText, ",");
                // Keeps order[i] below in range. Fewer values are allowed: with three attributes
                // and the row "5,10", the third gets no entry and GetAddAttr reads 0 for it.
                if (numbers.size() > order.size())
                    throw engine::FormatError("planeUpgradeAttr: " + category + "_" + levelText +
                                              " has more values than attributes");
                AttrMap additions;
                for (std::size_t i = 0; i < numbers.size(); ++i) {
                    const auto number = engine::NumberParse::TryParseSingle(numbers[i]);
                    if (!number)
                        throw engine::FormatError("planeUpgradeAttr: \"" + std::string(numbers[i]) + "\" is no number");
                    additions[order[i]] = *number;
                }
                // Stored only after the whole row has parsed, so a bad number never leaves a
                // partial row.
                _attrDic[RowKey(category, *level)] = std::move(additions);
            }
        }
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("飞机升级属性配置 解析错误: ") + error.what());
    }
}

} // namespace Zarn
