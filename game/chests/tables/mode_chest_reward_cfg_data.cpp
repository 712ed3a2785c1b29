/*
 * Keeps, for each mode chest, the list of its levels with their total contents, and finds a level
 * by scanning that list. What an upgrade adds is not stored but worked out as the difference of
 * two totals. Load must have run first; until then all queries answer as for an unknown chest.
 */
#include "game/chests/tables/mode_chest_reward_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"

#include <algorithm>

namespace Zarn {
namespace {

// Serves chest ids and levels alike; a name that is no 32-bit integer stops the load.
std::int32_t ParseKey(const std::string& text) {
    const auto parsed = engine::NumberParse::TryParseInt32(text);
    if (!parsed)
        throw engine::FormatError("modeChestReward: \"" + text + "\" is not an integer");
    return *parsed;
}

// Unlike the row names, an amount that is missing or not a whole number counts as 0 and the load
// goes on.
std::int32_t IntOf(const engine::ValueDict& row, const char* key) {
    const engine::Value* value = row.Find(key);
    return value != nullptr ? value->TryToInt32().value_or(0) : 0;
}

} // namespace

std::string ModeChestCfgContent::ToString() const {
    return "[ModeChestCfgContent: blueprintNum=" + std::to_string(blueprintNum) +
           ", goldNum=" + std::to_string(goldNum) + ", chipNum=" + std::to_string(chipNum) + "]";
}

std::string ModeChestRewardCfgItem::ToString() const {
    return "[ModeChestRewardCfgItem: chestLevel=" + std::to_string(chestLevel) + ", content=" + content.ToString() +
           "]";
}

std::string ChestRewardCfgItem::ToString() const {
    return "goldAmt = " + std::to_string(goldAmt) + ", chipAmt = " + std::to_string(chipAmt) +
           ", bpAmt = " + std::to_string(bpAmt) + ", partVal = " + std::to_string(partVal);
}

ModeChestCfgContent ModeChestRewardCfgData::GetModeChestTotalReward(std::int32_t chestId,
                                                                    std::int32_t chestLevel) const {
    const auto found = _items.find(chestId);
    if (found == _items.end())
        return {};
    for (const ModeChestRewardCfgItem& item : found->second) {
        if (item.chestLevel == chestLevel)
            return item.content;
    }
    return {};
}

// With 300 gold in total at level 2 and 500 at level 3, level 2 gives 200. A level without a row
// counts as zeros, so below a first level of 1 the result is that level's full content. The next
// level needs a row for the result to be a gain.
ModeChestCfgContent ModeChestRewardCfgData::GetChestUpgradeRewardDiff(std::int32_t chestId,
                                                                      std::int32_t chestLevel) const {
    return GetModeChestTotalReward(chestId, chestLevel + 1) - GetModeChestTotalReward(chestId, chestLevel);
}

// The search starts at 99, which is also what an unknown chest gives. As GetMaxChestLevel gives 0
// for the same chest, a loop from lowest to highest level then runs zero times.
std::int32_t ModeChestRewardCfgData::GetMinChestLevel(std::int32_t chestId) const {
    std::int32_t lowest = 99;
    if (const auto found = _items.find(chestId); found != _items.end()) {
        for (const ModeChestRewardCfgItem& item : found->second)
            lowest = std::min(lowest, item.chestLevel);
    }
    return lowest;
}

std::int32_t ModeChestRewardCfgData::GetMaxChestLevel(std::int32_t chestId) const {
    std::int32_t highest = 0;
    if (const auto found = _items.find(chestId); found != _items.end()) {
        for (const ModeChestRewardCfgItem& item : found->second)
            highest = std::max(highest, item.chestLevel);
    }
    return highest;
}

// No text counts as an empty object and loads without a fault, while a text whose root is no
// object throws.
void ModeChestRewardCfgData::Load(const std::optional<std::string>& text) {
    const auto root = engine::Json::Parse(text.value_or("{}")).AsDict();
    if (root == nullptr)
        throw engine::FormatError("modeChestReward is not a JSON object");
    for (const auto& [chestText, value] : *root) {
        const std::int32_t chestId = ParseKey(chestText);
        const auto levels = value.AsDict();
        if (levels == nullptr)
            throw engine::FormatError("modeChestReward: the chest " + chestText + " is not an object");
        std::vector<ModeChestRewardCfgItem> items;
        for (const auto& [levelText, levelValue] : *levels) {
            const auto row = levelValue.AsDict();
            if (row == nullptr)
                throw engine::FormatError("modeChestReward: a level of the chest " + chestText + " is not an object");
            // The amounts are set by position, so their order must follow the fields of
            // ModeChestCfgContent: blueprints, gold, chips.
            items.push_back(
                {ParseKey(levelText), {IntOf(*row, "LT_Num"), IntOf(*row, "JB_Num"), IntOf(*row, "XP_Num")}});
        }
        // Stored only after all levels of the chest were read, so a fault in one level never
        // leaves a half-filled list.
        _items[chestId] = std::move(items);
    }
}

} // namespace Zarn
