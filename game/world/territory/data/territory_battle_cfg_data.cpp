/*
 * Reads two tables keyed by level and answers lookups in them. Both loads empty their table first,
 * then catch parsing errors and log them under the config name instead of passing them on. Reward
 * rows go straight into the members, whereas chests are gathered aside and moved in only when all
 * were read.
 */
#include "game/world/territory/data/territory_battle_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/data/data_util.h"

#include <stdexcept>

namespace Zarn {

namespace {

constexpr char kHeaderKey[] = "id";
constexpr char kSeparator = '|';

} // namespace

void TerritoryBattleRwdCfgData::Load(const std::optional<std::string>& text) {
    _columns.clear();
    _levels.clear();
    if (!text)
        return;
    try {
        const auto table = engine::Json::Parse(*text).AsDict();
        if (table == nullptr)
            throw std::invalid_argument("the table is no object");
        if (const engine::Value* header = table->Find(kHeaderKey)) {
            const auto names = DataUtil::ParseStringList(header->ToString(), kSeparator);
            // A name is stored with its position, which GetCfgValue uses as an index into a
            // level's row; emplace keeps the first of two equal names.
            for (std::size_t i = 0; i < names.size(); ++i)
                _columns.emplace(names[i], i);
        }
        for (const auto& entry : *table) {
            if (entry.key == kHeaderKey)
                continue;
            const auto level = engine::NumberParse::TryParseInt32(entry.key);
            if (!level)
                throw std::invalid_argument("a level is no integer: " + entry.key);
            _levels[*level] = DataUtil::ParseIntList(entry.value.ToString(), kSeparator);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, ConfigFileName());
    }
}

// With the header "a|b|c" and the row "4|5", "b" gives 5 and "c" gives 0, since the row ends
// before it. A result of 0 therefore does not tell a missing value from a stored zero.
std::int32_t TerritoryBattleRwdCfgData::GetCfgValue(std::int32_t territoryLevel, const std::string& columnName) const {
    const auto level = _levels.find(territoryLevel);
    const auto column = _columns.find(columnName);
    if (level == _levels.end() || column == _columns.end() || column->second >= level->second.size())
        return 0;
    return level->second[column->second];
}

void TerritoryBattleChestCfgData::Load(const std::optional<std::string>& text) {
    _chests.clear();
    if (!text)
        return;
    try {
        const auto table = engine::Json::Parse(*text).AsDict();
        if (table == nullptr)
            throw std::invalid_argument("the table is no object");
        std::map<std::int32_t, ChestRewardCfgItem> chests;
        for (const auto& entry : *table) {
            const auto level = engine::NumberParse::TryParseInt32(entry.key);
            if (!level)
                throw std::invalid_argument("a chest level is no integer: " + entry.key);
            const auto amounts = entry.value.AsDict();
            // The entry is made before its amounts are looked at, so a level whose value is no
            // object still exists and its lookup is not null.
            ChestRewardCfgItem& chest = chests[*level];
            if (amounts == nullptr)
                continue;
            chest.bpAmt = DataUtil::TryGetInt(*amounts, "LT_Num");
            chest.chipAmt = DataUtil::TryGetInt(*amounts, "XP_Num");
            chest.goldAmt = DataUtil::TryGetInt(*amounts, "JB_Num");
        }
        _chests = std::move(chests);
    } catch (const std::exception& error) {
        engine::Log::Exception(error, ConfigFileName());
    }
}

// The pointer leads into `_chests` and must not be kept across a load, which clears the map.
const ChestRewardCfgItem* TerritoryBattleChestCfgData::GetChestRewardCfgItem(std::int32_t chestLevel) const {
    const auto found = _chests.find(chestLevel);
    return found == _chests.end() ? nullptr : &found->second;
}

} // namespace Zarn
