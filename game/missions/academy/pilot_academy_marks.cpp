// The pilot academy entry's mark, on the hangar and the campaign map.
#include "game/data/profiles/profile_mgr.h"
#include "game/missions/academy/pilot_academy_profile.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

// Every goal of an open day and every box that can be claimed now.
void MarkMgr::RedPoint_Pilot(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    const auto academy = ProfileMgr::Get<PilotAcademyProfile>();
    if (!academy->ShowPilotAcademy()) {
        mark.ActiveTip(false, MarkStatus::Default);
        return;
    }
    const std::int32_t count = academy->CanReceiveCount(-1, 0) + academy->CanReceiveSumCount();
    mark.ActiveTip(count, MarkStatus::Default);
}

} // namespace Zarn
