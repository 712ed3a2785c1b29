// The activity centre's marks: its entry on the hangar and the map (the activities' and the
// bulletins' dots together), its activity tab and its bulletin tab.
#include "game/activities/activity_manager.h"
#include "game/activities/centre/bulletin_marks.h"
#include "game/ui/pages/marks/i_mark.h"
#include "game/ui/pages/marks/mark_mgr.h"

namespace Zarn {

void MarkMgr::RedPoint_OA(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(ActivityManager::Inst()->GetOpenActivityMarkCount() + BulletinMarks::Count(), MarkStatus::Default);
}

void MarkMgr::RedPoint_DailyOA(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(ActivityManager::Inst()->GetOpenActivityMarkCount(), MarkStatus::Default);
}

void MarkMgr::RedPoint_Notice(IMark& mark) {
    if (MarkSkipFlag(mark))
        return;
    mark.ActiveTip(BulletinMarks::Count(), MarkStatus::Default);
}

} // namespace Zarn
