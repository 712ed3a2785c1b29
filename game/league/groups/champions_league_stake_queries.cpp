// The league profile's stake queries read the group manager's records, so they live beside it.
#include "game/data/tables/cfg_data_collection.h"
#include "game/league/data/champions_league_cfg_data.h"
#include "game/league/data/champions_league_profile.h"
#include "game/league/groups/cl_group_mgr.h"

#include <algorithm>

namespace Zarn {

// Collects the series of a stage and group that can be staked on, one record for each. StageType
// Null and groupType -1 act as wildcards. The result shares the manager's records, so a later
// update to one shows through it.
std::vector<std::shared_ptr<CLGroup>> ChampionsLeagueProfile::GetCanStakeGroups(ChampionsLeague_StageType stageType,
                                                                                std::int32_t groupType) const {
    std::vector<std::shared_ptr<CLGroup>> series;
    if (!CLGroupMgr::Exist())
        return series;
    const CLGroupMgr& manager = *CLGroupMgr::Inst();
    // The walk follows CLGroupOrder because the table itself is sorted by id. An id that has no
    // record in the table is skipped.
    for (const std::string& id : manager.CLGroupOrder) {
        const auto found = manager.CLGroups.find(id);
        if (found == manager.CLGroups.end())
            continue;
        const CLGroup& record = *found->second;
        // Only the record with round digit 3 stands for its series: 82403 passes, while 82401 and
        // 82402 do not, so a series is not listed three times.
        if (record.Stage % 10 == 3 && (stageType == ChampionsLeague_StageType::Null || record.StageType == stageType) &&
            (groupType == -1 || record.GroupId == groupType))
            series.push_back(found->second);
    }
    return series;
}

// Picks candidates and multiplier by the phase of the season, then removes players already staked
// on. With no season, no manager or no open phase, the list is empty and the multiplier stays 0.
std::vector<std::int32_t> ChampionsLeagueProfile::GetRankOneStake(float& stakeMultiple) const {
    stakeMultiple = 0.0f;
    const auto season = CfgDataCollection::Get<ChampionsLeagueCfgData>()->CheckActiveSeason();
    if (!season || !CLGroupMgr::Exist())
        return {};
    const CLGroupMgr& manager = *CLGroupMgr::Inst();
    const engine::DateTime now = ChampionsLeagueCfgData::NowTime();
    std::vector<std::int32_t> candidates;
    if (now < season->GetGroupCompetitionFirstBattleTime()) {
        stakeMultiple = ChampionsLeagueCfgData::StakeScale_1;
        candidates = manager.GetRankIn32Players();
    } else if (now < season->GetGroupCompetitionFour2TwoBattleTime()) {
        stakeMultiple = ChampionsLeagueCfgData::StakeScale_2;
        candidates = manager.GetRankIn16Players();
    } else if (season->IsGroupCompetitionAllBattleCompleted() && now <= season->GetFinalsCompetitionFirstBattleTime()) {
        // Between the start of the four-to-two battles and the completion of all group battles no
        // branch applies, so nothing is offered. The finals' first battle time itself still counts
        // as open.
        stakeMultiple = ChampionsLeagueCfgData::StakeScale_3;
        for (const auto& record : manager.GetRankIn8Players())
            candidates.push_back(record->Winner);
    } else {
        return {};
    }
    // Only a RankOneStake on the same player removes a candidate; stakes of other types leave the
    // player in the list.
    std::erase_if(candidates, [this](std::int32_t player) {
        return std::any_of(championsLeagueStakes.begin(), championsLeagueStakes.end(), [player](const auto& stake) {
            return stake.StakeType == ChampionsLeagueStakeType::RankOneStake && stake.StakePlayerId == player;
        });
    });
    return candidates;
}

} // namespace Zarn
