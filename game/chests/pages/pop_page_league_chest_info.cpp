#include "game/chests/pages/pop_page_league_chest_info.h"

#include "game/chests/chest_workflows.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_category.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <array>
#include <utility>

namespace ZarnGUI {

namespace {

using Zarn::PlaneCategory;

/// The plane classes in the order the lists show them, with the letter the rows are keyed by.
constexpr std::array<std::pair<PlaneCategory, const char*>, 4> kClasses{
    {{PlaneCategory::C, "C"}, {PlaneCategory::B, "B"}, {PlaneCategory::A, "A"}, {PlaneCategory::S, "S"}}};

void FillLimits(const Zarn::RankEtcCfgData::CategoryMap& limits, Zarn::Collection<LeastBpItem>& list) {
    int filled = 0;
    for (const auto& [category, letter] : kClasses) {
        const auto found = limits.find(category);
        if (found == limits.end() || found->second == 0)
            continue;
        const auto item = Zarn::UIBindingHelper::GetItem(filled++, list);
        item->SetUp(letter, found->second);
        item->SetActive(true);
    }
    // A lower rank must not keep the classes of a higher one shown before.
    while (list.Count() > filled)
        list.Remove(list.Count() - 1);
}

} // namespace

void PopPage_LeagueChestInfo::OnCreate() {
    _privateDonationHoursProperty.SetValue(DonationTime);
    _privateTimesPerDayProperty.SetValue(TimesPerDay);
    _privateSeasonChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(SeasonChestId));
}

void PopPage_LeagueChestInfo::OnBringIn() {
    Fill();
}

void PopPage_LeagueChestInfo::OnRefresh() {
    Fill();
}

void PopPage_LeagueChestInfo::Fill() {
    Rank = Param.TryGet<std::int32_t>("Rank", 0);
    const Zarn::RankEtcCfgItem row = Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>()->GetRankEtcCfgItem(Rank);
    _privateTitleProperty.SetValue(Zarn::LocalizeUtils::GetMilitaryRank(Rank));
    _privateHasSeasonChestProperty.SetValue(Rank > MinSeasonChestLevel);
    if (HasSeasonChest())
        _privateSeasonBpProperty.SetValue(
            Zarn::CfgDataCollection::Get<Zarn::ChestLeagueCfgData>()->GetRewardBlueprintAmountByLeague(Rank,
                                                                                                       SeasonChestId));
    _privateWinRewardGoldProperty.SetValue(row.Rwd_win);
    for (std::int32_t id = kFirstChestId; id <= kLastChestId; ++id)
        Zarn::UIBindingHelper::GetItem(id - kFirstChestId, _privateChestItemList)->SetUp(id, Rank);
    FillLimits(row.bpRequestDic, _privateRequestItemList);
    FillLimits(row.bpDonateDic, _privateDonationItemList);
}

void PopPage_LeagueChestInfo::OnTapSeasonChest() {
    Zarn::ChestWorkflows::CallChestBubble(SeasonChestId, Rank, BubbleDirection::Left);
}

void PopPage_LeagueChestInfo::OnTapClose() {
    Hide(true);
}

} // namespace ZarnGUI
