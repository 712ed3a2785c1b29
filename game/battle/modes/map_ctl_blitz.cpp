/*
 * Supplies the level record, spawn rule and banner text for a kill-target mission whose only limit
 * on new planes is how many are alive.
 */
#include "game/battle/modes/map_ctl_blitz.h"

#include "game/battle/modes/map_level_data.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace Zarn {

void MapCtl_Blitz::InitLevelData() {
    blitzData = CfgDataCollection::GetTextCfg<MapBlitzDataMgr>()->GetBlitzData(missionID);
    basicLevelData = blitzData;
}

const Map_DefenceData* MapCtl_Blitz::LevelData() const {
    return blitzData;
}

bool MapCtl_Blitz::CreatAI(std::int32_t idxInWave) {
    // The alive count falls in the base's OnAIDestroy before a replacement is scheduled, so a full
    // first wave does not block its own replacements.
    if (existAICnt >= maxAICnt)
        return false;
    SpawnAtBirthPoint(idxInWave);
    return true;
}

bool MapCtl_Blitz::CreateEnemy(std::int32_t idxInWave, bool) {
    return CreatAI(idxInWave);
}

std::string MapCtl_Blitz::BannerInfo() const {
    const engine::Value target(targetAICnt);
    return LocalizeUtils::GetGameModeInfo(GameMode, {&target, 1});
}

} // namespace Zarn
