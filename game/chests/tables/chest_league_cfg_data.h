#pragma once

#include "game/core/data/int_value_range.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zarn {

/// What a chest holds in each league ("chestLeagueData"): its blueprints and its ranges of gold,
/// chips and parts, and which campaign checkpoints make a league. Chests of fixed contents
/// (`SpecialChestDataCfgData`) answer from their own table in every league.
class ChestLeagueCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "chestLeagueData"; }

    std::int32_t GetRewardBlueprintAmountByLeague(std::int32_t leagueLevel, std::int32_t boxId) const;
    IntValueRange GetRewardGoldAmountRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const;
    IntValueRange GetRewardChipAmountRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const;
    IntValueRange GetRewardPartValueRangeByLeague(std::int32_t leagueLevel, std::int32_t boxId) const;
    /// The league of the first checkpoint range (in load order) that holds the checkpoint; 0 for
    /// none.
    std::int32_t GetLeagueLevelByCheckpoint(std::int32_t checkpoint) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    static IntValueRange Find(const std::unordered_map<std::string, IntValueRange>& dic, std::int32_t league,
                              std::int32_t boxId);

    std::vector<std::pair<IntValueRange, std::int32_t>> _checkpointDic;
    std::unordered_map<std::string, std::int32_t> _blueprintDic;
    std::unordered_map<std::string, IntValueRange> _goldDic;
    std::unordered_map<std::string, IntValueRange> _chipDic;
    std::unordered_map<std::string, IntValueRange> _partDic;
};

} // namespace Zarn
