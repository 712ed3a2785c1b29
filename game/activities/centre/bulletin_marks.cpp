/*
 * Decides which bulletins carry a dot: layouts with something to collect ask the profile's
 * confirmed list, the others ask the activity manager whether the bulletin is new. The count
 * covers the bulletins displayed now, so one that is hidden adds nothing.
 */
#include "game/activities/centre/bulletin_marks.h"

#include "game/activities/activity_manager.h"

#include "game/data/profiles/profile_mgr.h"

namespace Zarn {

bool BulletinMarks::IsOn(const BulletinCfgItem& bulletin) {
    if (bulletin.layout == "Reward" || bulletin.layout == "Promotion2" || bulletin.layout == "BindAccount")
        return !ProfileMgr::Get<BulletinProfile>()->IsBulletinChecked(bulletin.id);
    return ActivityManager::IsNewBulletin(bulletin.id);
}

std::int32_t BulletinMarks::Count() {
    std::int32_t count = 0;
    for (const auto& bulletin : ProfileMgr::Get<BulletinProfile>()->GetAllNeedDisplayBulletin())
        count += IsOn(*bulletin) ? 1 : 0;
    return count;
}

} // namespace Zarn
