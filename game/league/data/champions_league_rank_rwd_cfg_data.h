#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/store/res_cost.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// The rewards of one band of final season ranks, ends included.
struct ChampionsLeagueRankRwdCfgItem {
    std::int32_t StartRank = 0;
    std::int32_t EndRank = 0;
    std::vector<ResCost> Rewards;

    std::string ToString() const;
};

/// "championsLeagueRankRwd": the season rewards by final rank, rows `[start, end, "type:amount,..."]`
/// in file order. A rank beyond the last band earns nothing; a rank that no band covers (0, a gap)
/// takes the last band. A text that does not read as such rows is logged and leaves the table empty.
class ChampionsLeagueRankRwdCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "championsLeagueRankRwd"; }

    const std::vector<ChampionsLeagueRankRwdCfgItem>& GetRewards() const { return _dataArr; }
    std::int32_t maxRank() const { return _maxRank; }
    const ChampionsLeagueRankRwdCfgItem* GetRwdBySesonRank(std::int32_t seasonRank) const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<ChampionsLeagueRankRwdCfgItem> _dataArr;
    std::int32_t _maxRank = 0;
};

} // namespace Zarn
