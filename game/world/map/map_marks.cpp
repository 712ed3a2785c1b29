// The campaign map's mark on the main page.

#include "game/data/profiles/profile_mgr.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"
#include "game/world/map/map_building_profile.h"

namespace Zarn {

// Green with the map's buildings not yet attacked.
void MarkMgr::RedPoint_MainMap(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    // PENDING(activities): MapCanReceiveCnt, the map's activities with something to receive
    mark.ActiveTip(ProfileMgr::Get<MapBuildingProfile>()->GetNotAttackedBuildingNum(), MarkStatus::Green);
}

} // namespace Zarn
