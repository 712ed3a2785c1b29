/*
 * Binds a level's survival record to the wave sequence inherited from MapCtl_Waves, which reads it
 * back through LevelData, and opens the mission with clock, player and banner.
 */
#include "game/battle/modes/map_ctl_survival.h"

#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

#include <fmt/format.h>

namespace Zarn {

void MapCtl_Survival::InitLevelData() {
    survivalData = CfgDataCollection::GetTextCfg<MapSurvivalDataMgr>()->GetSurvivalData(missionID);
    basicLevelData = survivalData;
}

const Map_SurvivalData* MapCtl_Survival::LevelData() const {
    return survivalData;
}

void MapCtl_Survival::MissionStart() {
    // The base call runs InitLevelData, so MaxWave below already has its record.
    MapCtl_Waves::MissionStart();
    StartLevelTimer();
    CreatePlayer();
    const engine::Value waves(MaxWave());
    ShowBanner("Icon_Wave", fmt::format("{}/{}", currentWave, MaxWave()),
               LocalizeUtils::GetGameModeInfo(GameMode, {&waves, 1}));
}

} // namespace Zarn
