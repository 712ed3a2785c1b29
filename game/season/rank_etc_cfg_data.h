#pragma once

#include "game/data/tables/text_cfg_data.h"
#include "game/planes/catalogue/plane_category.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace Zarn {

/// One military rank: the medals that reach it and what it pays and permits.
struct RankEtcCfgItem {
    static constexpr std::int32_t kUnreachableMedal = 999999;

    std::int32_t rank = 0;
    std::int32_t minMedal = kUnreachableMedal;
    std::int32_t Rwd_win = 0;
    std::int32_t Rwd_1 = 0;
    std::int32_t Rwd_2 = 0;
    std::int32_t Rwd_3 = 0;
    std::unordered_map<PlaneCategory, std::int32_t, PlaneCategoryComparer> bpRequestDic;
    std::unordered_map<PlaneCategory, std::int32_t, PlaneCategoryComparer> bpDonateDic;
    std::int32_t DonateLimit = 0;
    std::int32_t FreeGold = 0;
    std::int32_t FreeChip = 0;
};

/// The military ranks that a season's medals climb ("rankEtcData"): thresholds, the gold paid per
/// kill and per win at each rank, and how many blueprints a rank may request and donate. The
/// lowest rank that may request a category is the first row, in file order, that allows it.
class RankEtcCfgData : public TextCfgData {
public:
    using CategoryMap = std::unordered_map<PlaneCategory, std::int32_t, PlaneCategoryComparer>;

    std::string ConfigFileName() const override { return "rankEtcData"; }

    std::int32_t MaxRank() const { return _maxRank; }
    /// 0 for no medals; otherwise the highest rank whose threshold is met, and at least 1.
    std::int32_t GetRank(std::int32_t medal) const;
    /// The row of the rank clamped into 1 to `MaxRank`; a default row when there is none.
    RankEtcCfgItem GetRankEtcCfgItem(std::int32_t rank) const;
    std::int32_t GetMinVSPoint(std::int32_t rank) const { return GetRankEtcCfgItem(rank).minMedal; }
    std::int32_t GetPvPWinRwdGold(std::int32_t rank) const { return GetRankEtcCfgItem(rank).Rwd_win; }
    std::int32_t Get1v1KillGold(std::int32_t rank) const { return GetRankEtcCfgItem(rank).Rwd_1; }
    std::int32_t Get2v2KillGold(std::int32_t rank) const { return GetRankEtcCfgItem(rank).Rwd_2; }
    std::int32_t Get4v4KillGold(std::int32_t rank) const { return GetRankEtcCfgItem(rank).Rwd_3; }
    std::int32_t GetBpRequestLimit(std::int32_t rank, PlaneCategory category) const;
    std::int32_t GetBpDonateLimit(std::int32_t rank, PlaneCategory category) const;
    std::int32_t GetDonateLimit(std::int32_t rank) const { return GetRankEtcCfgItem(rank).DonateLimit; }
    std::int32_t GetFreeGold(std::int32_t rank) const { return GetRankEtcCfgItem(rank).FreeGold; }
    std::int32_t GetFreeChip(std::int32_t rank) const { return GetRankEtcCfgItem(rank).FreeChip; }
    std::int32_t GetRequestBpNeedRankLevel(PlaneCategory category) const;
    /// The medals shown for a player in lists: -1, an unranked top player, shows as 100.
    static std::int32_t GetMedal(std::int32_t medal) { return medal == -1 ? 100 : medal; }
    static void ResetNeedRankLevelDic(CategoryMap& categories);

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::map<std::int32_t, RankEtcCfgItem> _dataDic;
    CategoryMap _requestNeedRankLevelDic;
    std::int32_t _maxRank = 0;
};

} // namespace Zarn
