#pragma once

#include "game/chests/tables/mode_chest_reward_cfg_data.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// "territoryBattleRwd": numbers per territory level for the battle scripts. "id" holds the
/// column names joined by '|', every other key is a level whose value holds its integers in the
/// header's order (an element that does not parse is 0). A text that is no object leaves no rows.
class TerritoryBattleRwdCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "territoryBattleRwd"; }

    /// The level's value in that column; 0 for an unknown level or column, or a short row.
    std::int32_t GetCfgValue(std::int32_t territoryLevel, const std::string& columnName) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, std::size_t> _columns;
    std::map<std::int32_t, std::vector<std::int32_t>> _levels;
};

/// "territoryBattleChest": what the territory battle chest holds at each chest level,
/// `{"<level>": {"LT_Num": blueprints, "XP_Num": chips, "JB_Num": gold}, ...}`, 0 where absent.
/// A level that is no integer, or a text that is no object, fails the load with no levels left.
class TerritoryBattleChestCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "territoryBattleChest"; }

    /// The chest's amounts at that level, or null.
    const ChestRewardCfgItem* GetChestRewardCfgItem(std::int32_t chestLevel) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::int32_t, ChestRewardCfgItem> _chests;
};

} // namespace Zarn
