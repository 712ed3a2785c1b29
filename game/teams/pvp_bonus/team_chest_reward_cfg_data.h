#pragma once

#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// One level of the team chest: the team's kills that reach it and what the chest then holds.
struct TeamChestRewardCfgItem : ChestRewardCfgItem {
    std::int32_t minKill = 0;
};

/// "teamChestRewardData": the team chest's levels, `{"<level>": {"rk": kills, "JB_Num": gold,
/// "XP_Num": chips, "LT_Num": blueprints, "DJ_Val": part value}, ...}`, kept in the file's order.
/// A value that is no integer reads as 0; a text that does not read leaves no levels, so every
/// kill count is level 0 and the next level is out of reach.
class TeamChestRewardCfgData : public TextCfgData {
public:
    using Level = std::pair<std::int32_t, TeamChestRewardCfgItem>;
    /// The kills of a level that cannot be reached.
    static constexpr std::int32_t kUnreachable = std::numeric_limits<std::int32_t>::max();

    std::string ConfigFileName() const override { return "teamChestRewardData"; }

    const std::vector<Level>& GetCfgList() const { return cfgData; }
    std::int32_t GetMaxBonusLevel() const { return maxLevel; }
    /// The highest level whose kills are reached; 0 when none is.
    std::int32_t GetBonusLevel(std::int32_t kills) const;
    const TeamChestRewardCfgItem* GetRewardCfgItemByBonusLevel(std::int32_t level) const;
    const TeamChestRewardCfgItem* GetRewardCfgItemByKillAmount(std::int32_t kills) const;
    std::int32_t GetMinKills(std::int32_t level) const;
    std::int32_t GetLevelUpNeedKills(std::int32_t level) const;
    /// The share of the way from the kills' level to the next; near 0 at the top level, where
    /// the pages draw a full bar instead.
    float CalcBonusLevelProgress(std::int32_t kills) const;
    std::int32_t GetNextLevelGold(std::int32_t level) const;
    std::int32_t GetNextLevelChip(std::int32_t level) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    const TeamChestRewardCfgItem* NextLevelItem(std::int32_t level) const;

    std::vector<Level> cfgData;
    std::int32_t maxLevel = 0;
};

} // namespace Zarn
