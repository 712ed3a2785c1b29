/*
 * Fills one bubble for three kinds of box: a league chest, a territory battle chest and a pilot
 * academy box. OnBringIn runs OnRefresh, which picks the path from the page parameters, and
 * ShowChest hands the territory chest on to its own method. The three paths share the same two row
 * lists and the same flags, so a path has to switch off the rows it does not fill and overwrite
 * what the previous box left.
 */
#include "game/chests/pages/chest_bubble.h"

#include "game/chests/battle_chest_profile.h"
#include "game/chests/reward_content_item.h"
#include "game/chests/tables/chest_cfg_data.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/cfg_data_utils.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/missions/academy/pilot_academy_cfg_data.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"
#include "game/world/territory/data/territory_battle_cfg_data.h"

#include <array>

namespace ZarnGUI {

namespace {

/// The chest of a territory battle; its "league" is the level of the region fought for.
constexpr std::int32_t kTerritoryBattleChestId = 301;

} // namespace

void ChestBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    OnRefresh();
}

// ChestId has two meanings: beside LeagueLevel it is a chest id, without it the 0-based place of
// an academy box. The presence of the LeagueLevel key, not its value, decides, so a caller that
// wants a chest must pass it.
void ChestBubble::OnRefresh() {
    const std::int32_t chestId = Param.TryGet<std::int32_t>("ChestId");
    if (!Param.ContainsKey("LeagueLevel")) {
        ShowAcademyBox(chestId);
        return;
    }
    ShowChest(chestId, Param.TryGet<std::int32_t>("LeagueLevel", 1));
}

void ChestBubble::ShowChest(std::int32_t chestId, std::int32_t leagueLevel) {
    _chestId = chestId;
    // This and the free flag are set before the territory branch, so they hold for both kinds of
    // chest.
    _privateHasContentsProperty.SetValue(true);
    // Only the pilot's very first chest opens free; a later chest of the same kind costs keys.
    _privateFreeOpenProperty.SetValue(chestId == Zarn::CfgDataCollection::GetMiscCfgData()->FirstChestId() &&
                                      Zarn::ProfileMgr::Get<Zarn::BattleChestProfile>()->FirstWoodChest());
    if (chestId == kTerritoryBattleChestId) {
        ShowTerritoryChest(leagueLevel);
        return;
    }
    const auto leagues = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestLeagueCfgData>();
    const auto chests = Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestCfgData>();
    using Zarn::LanguageManager;
    // Gold, chips and blueprints have fixed rows 0 to 2 here. A reward with nothing to give is
    // switched off in its own row by Infobar::SetUp, and the others do not move up.
    Zarn::UIBindingHelper::GetItem(0, _privateBubbleInfoItemList)
        ->SetUp(leagues->GetRewardGoldAmountRangeByLeague(leagueLevel, chestId), LanguageManager::GetValue("Gold"),
                "RW_Icon_Gold");
    Zarn::UIBindingHelper::GetItem(1, _privateBubbleInfoItemList)
        ->SetUp(leagues->GetRewardChipAmountRangeByLeague(leagueLevel, chestId),
                LanguageManager::GetValue("CostName_T1"), "RW_Icon_chip");
    Zarn::UIBindingHelper::GetItem(2, _privateBubbleInfoItemList)
        ->SetUp(leagues->GetRewardBlueprintAmountByLeague(leagueLevel, chestId), LanguageManager::GetValue("Blueprint"),
                "RW_Icon_Blueprint_Gray");
    // An academy box with more than three rewards can leave later rows switched on.
    for (int row = 3; row < _privateBubbleInfoItemList.Count(); ++row)
        _privateBubbleInfoItemList.GetItem(row)->SetActive(false);
    const auto guaranteed = chests->CalcAtLeastRewardBlueprint(chestId, leagueLevel);
    _privateBpActiveProperty.SetValue(!guaranteed.empty());
    _privateBPCardStateProperty.SetValue(chests->HasBpCardProb(chestId, leagueLevel));
    _privateChestNameProperty.SetValue(Zarn::LocalizeUtils::GetChestName(chestId));
    // The class rows go off first, then one is set up for each guaranteed class: after a chest
    // with four classes, one with two fills rows 0 and 1 while 2 and 3 stay off.
    for (int row = 0; row < _privateBlueprintItem.Count(); ++row)
        _privateBlueprintItem.GetItem(row)->SetActive(false);
    int row = 0;
    for (const auto& [category, count] : guaranteed)
        Zarn::UIBindingHelper::GetItem(row++, _privateBlueprintItem)->SetUp(category, count);
}

// A region level without a table entry counts as zero of everything, so the bubble then shows the
// chest's name and no rows.
void ChestBubble::ShowTerritoryChest(std::int32_t regionLevel) {
    using Zarn::LanguageManager;
    _privateHasContentsProperty.SetValue(true);
    const auto table = Zarn::CfgDataCollection::GetTerritoryBattleChestCfgData();
    const Zarn::ChestRewardCfgItem* chest = table->GetChestRewardCfgItem(regionLevel);
    struct Row {
        int amount;
        const char* key;
        const char* icon;
    };
    const std::array<Row, 3> rows{Row{chest ? chest->goldAmt : 0, "Gold", "RW_Icon_Gold"},
                                  Row{chest ? chest->chipAmt : 0, "CostName_T1", "RW_Icon_chip"},
                                  Row{chest ? chest->bpAmt : 0, "Blueprint", "RW_Icon_Blueprint_Gray"}};
    for (int row = 0; row < _privateBubbleInfoItemList.Count(); ++row)
        _privateBubbleInfoItemList.GetItem(row)->SetActive(false);
    // Moves on only for amounts above zero, which keeps the filled rows together from the top:
    // gold 500, chips 0 and blueprints 4 put gold in row 0 and blueprints in row 1.
    int shown = 0;
    for (const Row& row : rows) {
        if (row.amount <= 0)
            continue;
        Zarn::UIBindingHelper::GetItem(shown++, _privateBubbleInfoItemList)
            ->SetUp(row.amount, LanguageManager::GetValue(row.key), row.icon);
    }
    _privateBpActiveProperty.SetValue(false);
    _privateBPCardStateProperty.SetValue(false);
    _privateChestNameProperty.SetValue(Zarn::LocalizeUtils::GetChestName(kTerritoryBattleChestId));
    for (int row = 0; row < _privateBlueprintItem.Count(); ++row)
        _privateBlueprintItem.GetItem(row)->SetActive(false);
}

// The position counts from 0, the table's ids and the name keys from 1: position 2 reads entry 3
// and the text "AviationAcademyBox3". If the table has no such entry, the rows stay off and the
// name is still set.
void ChestBubble::ShowAcademyBox(std::int32_t position) {
    const std::int32_t id = position + 1;
    const Zarn::PilotAcademySumInfo* box =
        Zarn::CfgDataCollection::Get<Zarn::PilotAcademyCfgData>()->GetPilotAcademySumInfo(id);
    for (int row = 0; row < _privateBubbleInfoItemList.Count(); ++row)
        _privateBubbleInfoItemList.GetItem(row)->SetActive(false);
    int shown = 0;
    if (box != nullptr) {
        for (const Zarn::RewardContentItem& item : Zarn::CfgDataUtils::ParseRewardList(box->reward)) {
            Zarn::UIBindingHelper::GetItem(shown++, _privateBubbleInfoItemList)
                ->SetUp(item.amount, Zarn::LocalizeUtils::GetRewardResName(item),
                        Zarn::UIDataUtils::GetRewardIcon(item));
        }
    }
    for (int row = 0; row < _privateBlueprintItem.Count(); ++row)
        _privateBlueprintItem.GetItem(row)->SetActive(false);
    _privateBpActiveProperty.SetValue(false);
    // The card state is a number: -1 here, apart from the 0 that a territory chest stores.
    _privateBPCardStateProperty.SetValue(-1);
    _privateFreeOpenProperty.SetValue(false);
    _privateHasContentsProperty.SetValue(false);
    _privateChestNameProperty.SetValue(Zarn::LanguageManager::GetValue("AviationAcademyBox" + std::to_string(id)));
}

// Opens the contents of the chest that ShowChest stored last. ShowAcademyBox stores no id and
// turns HasContents off instead.
void ChestBubble::ClickPropInfo() {
    PageParam param;
    param.Set("ChestId", engine::Value(_chestId));
    PageMgr::ShowPopPage("PopPage_PropInfoPage", &param);
}

} // namespace ZarnGUI
