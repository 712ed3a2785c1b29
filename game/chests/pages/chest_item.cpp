/*
 * Fills one entry of a chest list and answers its tap. SetUp keeps the chest id and league level
 * beside the values it shows, because Click passes that pair on to the bubble. SetUp therefore has
 * to run before a tap, or both are still 0.
 */
#include "game/chests/pages/chest_item.h"

#include "game/chests/chest_workflows.h"
#include "game/chests/tables/chest_league_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/page_param.h"

namespace ZarnGUI {

void ChestItem::SetUp(std::int32_t chestId, std::int32_t leagueLevel) {
    _chestId = chestId;
    _leagueLevel = leagueLevel;
    _privateChestIconProperty.SetValue(Zarn::UIDataUtils::GetChestIcon(chestId));
    _privateBpAmountProperty.SetValue(
        Zarn::CfgDataCollection::GetTextCfg<Zarn::ChestLeagueCfgData>()->GetRewardBlueprintAmountByLeague(leagueLevel,
                                                                                                          chestId));
}

void ChestItem::Click() {
    Zarn::ChestWorkflows::CallChestBubble(_chestId, _leagueLevel, BubbleDirection::Bottom);
}

} // namespace ZarnGUI
