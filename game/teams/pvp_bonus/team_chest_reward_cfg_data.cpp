#include "game/teams/pvp_bonus/team_chest_reward_cfg_data.h"

#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"

#include <algorithm>

namespace Zarn {

void TeamChestRewardCfgData::Load(const std::optional<std::string>& text) {
    cfgData.clear();
    maxLevel = 0;
    if (!text)
        return;
    try {
        const auto levels = engine::Json::Parse(*text).AsDict();
        if (levels == nullptr)
            throw std::invalid_argument("the levels are no object");
        std::vector<Level> rows;
        std::int32_t highest = 0;
        for (const auto& entry : *levels) {
            std::size_t used = 0;
            const std::int32_t level = std::stoi(entry.key, &used);
            if (used != entry.key.size())
                throw std::invalid_argument("a level is no integer: " + entry.key);
            const auto values = entry.value.AsDict();
            if (values == nullptr)
                throw std::invalid_argument("level " + entry.key + " is no object");
            TeamChestRewardCfgItem row;
            row.minKill = DataUtil::TryGetInt(*values, "rk");
            row.goldAmt = DataUtil::TryGetInt(*values, "JB_Num");
            row.chipAmt = DataUtil::TryGetInt(*values, "XP_Num");
            row.bpAmt = DataUtil::TryGetInt(*values, "LT_Num");
            row.partVal = DataUtil::TryGetInt(*values, "DJ_Val");
            rows.emplace_back(level, row);
            highest = std::max(highest, level);
        }
        cfgData = std::move(rows);
        maxLevel = highest;
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "teamChestRewardData");
    }
}

const TeamChestRewardCfgItem* TeamChestRewardCfgData::GetRewardCfgItemByBonusLevel(std::int32_t level) const {
    const auto found =
        std::find_if(cfgData.begin(), cfgData.end(), [level](const Level& row) { return row.first == level; });
    return found == cfgData.end() ? nullptr : &found->second;
}

std::int32_t TeamChestRewardCfgData::GetBonusLevel(std::int32_t kills) const {
    std::int32_t best = 0;
    for (const auto& [level, row] : cfgData)
        if (row.minKill <= kills)
            best = std::max(best, level);
    return best;
}

const TeamChestRewardCfgItem* TeamChestRewardCfgData::GetRewardCfgItemByKillAmount(std::int32_t kills) const {
    return GetRewardCfgItemByBonusLevel(GetBonusLevel(kills));
}

std::int32_t TeamChestRewardCfgData::GetMinKills(std::int32_t level) const {
    if (level < 1)
        return 0;
    const TeamChestRewardCfgItem* row = level <= maxLevel ? GetRewardCfgItemByBonusLevel(level) : nullptr;
    return row == nullptr ? kUnreachable : row->minKill;
}

std::int32_t TeamChestRewardCfgData::GetLevelUpNeedKills(std::int32_t level) const {
    level = std::clamp(level, 0, maxLevel);
    if (level == maxLevel)
        return kUnreachable;
    return GetMinKills(level + 1) - GetMinKills(level);
}

float TeamChestRewardCfgData::CalcBonusLevelProgress(std::int32_t kills) const {
    kills = std::max(kills, 0);
    const std::int32_t level = GetBonusLevel(kills);
    return static_cast<float>(kills - GetMinKills(level)) / static_cast<float>(GetLevelUpNeedKills(level));
}

const TeamChestRewardCfgItem* TeamChestRewardCfgData::NextLevelItem(std::int32_t level) const {
    if (maxLevel < 1)
        return nullptr;
    return GetRewardCfgItemByBonusLevel(std::clamp(level + 1, 1, maxLevel));
}

std::int32_t TeamChestRewardCfgData::GetNextLevelGold(std::int32_t level) const {
    const TeamChestRewardCfgItem* row = NextLevelItem(level);
    return row == nullptr ? 0 : row->goldAmt;
}

std::int32_t TeamChestRewardCfgData::GetNextLevelChip(std::int32_t level) const {
    const TeamChestRewardCfgItem* row = NextLevelItem(level);
    return row == nullptr ? 0 : row->chipAmt;
}

} // namespace Zarn
