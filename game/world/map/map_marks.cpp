// The campaign map's mark on the main page.

#include "game/battle/modes/last_battle_info.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/battle/common_pay_activity_profile.h"
#include "game/missions/battle/drghost/gm_dr_ghost_profile.h"
#include "game/missions/battle/limited_time_activity_profile.h"
#include "game/missions/battle/officer/gm_officer_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/world/map/map_building_profile.h"

namespace Zarn {

// Counts activity groups, not rewards. Each of the five tests adds at most one, so the result runs
// from 0 to 5. A group counts when the stored last battle belonged to it or when its profile has
// something to receive, and both together still add one.
std::int32_t MarkMgr::MapCanReceiveCnt() {
    LastBattleInfo last;
    // GetString leaves the record in place, because the map page pops it later to choose the
    // activity page to open. With no record stored, `last` keeps its default values and the
    // profiles decide.
    if (SGData::HasKey(LastBattleInfo::kStoreKey, SGData::DataScope::Game))
        last = LastBattleInfo::Parse(SGData::GetString(LastBattleInfo::kStoreKey, {}, SGData::DataScope::Game));
    const GameMode mode = last.GameMode;
    std::int32_t count = 0;
    if (mode == GameMode::ColSato || ProfileMgr::Get<GM_ColSatoProfile>()->NeedRemindReceive())
        ++count;
    if (mode == GameMode::LtGenVictor || ProfileMgr::Get<GM_LtGenVictorProfile>()->NeedRemindReceive())
        ++count;
    if (mode == GameMode::DrGhost || ProfileMgr::Get<GM_DrGhostProfile>()->NeedRemindReceive())
        ++count;
    if (ProfileMgr::Get<LimitedTimeActivityProfile>()->NeedRemindReceive() != GameMode::Null ||
        LimitedTimeActivityProfile::IsRelativeMode(mode))
        ++count;
    if (ProfileMgr::Get<CommonPayActivityProfile>()->GetNeedReceiveActMode() != ActMode::None ||
        CommonPayActivityProfile::IsRelativeMode(last.ActMode))
        ++count;
    return count;
}

// Green with the map's buildings not yet attacked, and the map's activities with something to
// receive.
void MarkMgr::RedPoint_MainMap(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    // Both counts share one mark: three buildings not attacked and two activity groups show as 5.
    mark.ActiveTip(ProfileMgr::Get<MapBuildingProfile>()->GetNotAttackedBuildingNum() + MapCanReceiveCnt(),
                   MarkStatus::Green);
}

} // namespace Zarn
