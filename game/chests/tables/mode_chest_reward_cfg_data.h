#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// What a mode chest holds at one level, in total (not what the level adds).
struct ModeChestCfgContent {
    std::int32_t blueprintNum = 0;
    std::int32_t goldNum = 0;
    std::int32_t chipNum = 0;

    std::string ToString() const;
    friend ModeChestCfgContent operator-(const ModeChestCfgContent& a, const ModeChestCfgContent& b) {
        return {a.blueprintNum - b.blueprintNum, a.goldNum - b.goldNum, a.chipNum - b.chipNum};
    }
    friend bool operator==(const ModeChestCfgContent&, const ModeChestCfgContent&) = default;
};

struct ModeChestRewardCfgItem {
    std::int32_t chestLevel = 0;
    ModeChestCfgContent content;

    std::string ToString() const;
};

/// The contents of a chest of the battle activity modes by its level ("modeChestReward"); the
/// level grows with the player's wins in the mode.
class ModeChestRewardCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "modeChestReward"; }

    /// The content at the level (its first row); zeros for a chest or level not in the table.
    ModeChestCfgContent GetModeChestTotalReward(std::int32_t chestId, std::int32_t chestLevel) const;
    /// What the next level adds.
    ModeChestCfgContent GetChestUpgradeRewardDiff(std::int32_t chestId, std::int32_t chestLevel) const;
    /// 99 for a chest without levels.
    std::int32_t GetMinChestLevel(std::int32_t chestId) const;
    /// Never below 0.
    std::int32_t GetMaxChestLevel(std::int32_t chestId) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::unordered_map<std::int32_t, std::vector<ModeChestRewardCfgItem>> _items;
};

/// A chest's contents as other tables give them (the territory and team chests).
struct ChestRewardCfgItem {
    std::int32_t goldAmt = 0;
    std::int32_t chipAmt = 0;
    std::int32_t bpAmt = 0;
    std::int32_t partVal = 0;

    std::string ToString() const;
};

/// A chest id with its rank, as the store's packages list them.
class ChestIdData {
public:
    ChestIdData(std::int32_t chestId, std::int32_t rank) : _chestId(chestId), _rank(rank) {}
    std::int32_t ChestId() const { return _chestId; }
    std::int32_t Rank() const { return _rank; }

private:
    std::int32_t _chestId;
    std::int32_t _rank;
};

} // namespace Zarn
