/*
 * Turns the season reward text into bands of ranks and finds the band for a final rank. Load reads
 * the rows into locals, passing each reward through RewardOf, and fills the table once the whole
 * text has been read. GetRwdBySesonRank then searches those rows, with the highest end rank Load
 * recorded as its upper limit.
 */
#include "game/league/data/champions_league_rank_rwd_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/formatter.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/value.h"
#include "engine/base/value_list.h"
#include "game/core/data/data_util.h"
#include "game/store/res_helper.h"

#include <algorithm>
#include <fmt/format.h>

namespace Zarn {
namespace {

constexpr std::string_view kAvatarPrefix = "AV-";

ResCost RewardOf(std::string_view text) {
    ResCost reward = ResCost::FromString(text);
    // An avatar reward names its picture after a "_"; the reward is the avatar itself.
    if (reward.CostType.starts_with(kAvatarPrefix))
        reward.CostType = reward.CostType.substr(0, reward.CostType.find('_'));
    // Unified after the cut, so the lookup gets "AV-202" rather than "AV-202_x". A code without
    // "_" stays whole, since substr takes npos as "to the end".
    reward.CostType = ResHelper::UnifyResId(reward.CostType);
    return reward;
}

} // namespace

std::string ChampionsLeagueRankRwdCfgItem::ToString() const {
    std::string rewards = "[";
    for (std::size_t i = 0; i < Rewards.size(); ++i)
        rewards += fmt::format("{}\"{}\"", i == 0 ? "" : ",", Rewards[i].ToString());
    rewards += "]";
    return engine::Format("StartRank:{0} , EndRank:{1} , Rewards:{2}", StartRank, EndRank, rewards);
}

void ChampionsLeagueRankRwdCfgData::Load(const std::optional<std::string>& text) {
    _dataArr.clear();
    _maxRank = 0;
    if (!text)
        return;
    std::vector<ChampionsLeagueRankRwdCfgItem> rows;
    std::int32_t maxRank = 0;
    try {
        const std::shared_ptr<engine::ValueList> file = engine::Json::Parse(*text).AsList();
        if (!file)
            throw engine::FormatError("championsLeagueRankRwd is no list of rows");
        for (const engine::Value& entry : *file) {
            const std::shared_ptr<engine::ValueList> cells = entry.AsList();
            if (!cells || cells->Count() < 3)
                throw engine::FormatError("championsLeagueRankRwd: a row is not [start, end, rewards]");
            ChampionsLeagueRankRwdCfgItem& row = rows.emplace_back();
            row.StartRank = (*cells)[0].ToInt32();
            row.EndRank = (*cells)[1].ToInt32();
            for (const std::string& part : DataUtil::ParseStringList((*cells)[2].ToString(), ','))
                row.Rewards.push_back(RewardOf(part));
            // Taken over all rows, so the bands need not be in ascending order.
            maxRank = std::max(maxRank, row.EndRank);
        }
    } catch (const std::exception& error) {
        engine::Log::Exception(error, "championsLeagueRankRwd");
        return;
    }
    // Reached once every row has been read: a bad fifth row does not leave the first four in the
    // table.
    _dataArr = std::move(rows);
    _maxRank = maxRank;
}

// The pointer leads into the table and holds until the next Load. With bands 1-1, 2-4 and 5-8,
// rank 3 gives the second, 9 gives null and 0 gives the third. Where bands overlap, the first in
// file order wins.
const ChampionsLeagueRankRwdCfgItem* ChampionsLeagueRankRwdCfgData::GetRwdBySesonRank(std::int32_t seasonRank) const {
    if (seasonRank > _maxRank || _dataArr.empty())
        return nullptr;
    for (const ChampionsLeagueRankRwdCfgItem& row : _dataArr)
        if (row.StartRank <= seasonRank && seasonRank <= row.EndRank)
            return &row;
    return &_dataArr.back();
}

} // namespace Zarn
