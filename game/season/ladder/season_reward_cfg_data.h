#pragma once

#include "game/data/tables/text_cfg_data.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Zarn {

/// The kinds of season ranking that pay by final rank.
enum class RankingType : std::int32_t { RANKING_TERRITORY = 0 };

/// What a final season rank pays ("seasonReward"): under "territory", a reward text (costs
/// "type:amount" joined by ",") for each rank range: "1", "2", "3", "4-10", "11-20", "21-50" and
/// "51-100".
class SeasonRewardCfgData : public TextCfgData {
public:
    static constexpr std::array<const char*, 7> rankArr{"1", "2", "3", "4-10", "11-20", "21-50", "51-100"};

    std::string ConfigFileName() const override { return "seasonReward"; }

    std::string GetRankRangeRwd(RankingType type, const std::string& rankRange) const;
    std::string GetRankRwd(RankingType type, std::int32_t rank) const;
    /// The range text of a rank; empty below 1 and above 100.
    static std::string GetRankRangeStr(std::int32_t rank);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::string, std::string> territoryRwdDic;
};

} // namespace Zarn
