/*
 * Reads the territory rewards from JSON into a map from range text to reward text, and answers
 * lookups by range or by single rank. A rank is first turned into its range, so the texts of
 * GetRankRangeStr must equal the keys of the table.
 */
#include "game/season/ladder/season_reward_cfg_data.h"

#include "engine/base/errors.h"
#include "engine/base/json.h"
#include "engine/base/ordered_dict.h"

namespace Zarn {

void SeasonRewardCfgData::Load(const std::optional<std::string>& text) {
    // Cleared before anything can throw, so a failed load leaves no rewards of an earlier one.
    territoryRwdDic.clear();
    if (!text)
        throw engine::NullReferenceError("seasonReward has no text");
    const std::shared_ptr<engine::ValueDict> root = engine::Json::Parse(*text).AsDict();
    if (!root)
        throw engine::InvalidCastError("seasonReward is not an object");
    // A missing "territory", or one that is no object, is no error: the map stays empty and
    // lookups return empty texts.
    if (const engine::Value* territory = root->Find("territory"); territory != nullptr && territory->AsDict())
        for (const auto& [range, reward] : *territory->AsDict())
            territoryRwdDic[range] = reward.ToString();
}

std::string SeasonRewardCfgData::GetRankRangeRwd(RankingType type, const std::string& rankRange) const {
    if (type != RankingType::RANKING_TERRITORY)
        return {};
    const auto found = territoryRwdDic.find(rankRange);
    return found != territoryRwdDic.end() ? found->second : std::string();
}

std::string SeasonRewardCfgData::GetRankRwd(RankingType type, std::int32_t rank) const {
    return GetRankRangeRwd(type, GetRankRangeStr(rank));
}

std::string SeasonRewardCfgData::GetRankRangeStr(std::int32_t rank) {
    // With the ends ruled out, each test below needs only its upper bound: 15 passes 3 and 10 and
    // stops at "11-20".
    if (rank < 1 || rank > 100)
        return {};
    if (rank <= 3)
        return std::to_string(rank);
    if (rank <= 10)
        return "4-10";
    if (rank <= 20)
        return "11-20";
    if (rank <= 50)
        return "21-50";
    return "51-100";
}

} // namespace Zarn
