// The registry's rule of the newbie plane: open while the newbie gift pack is on offer (until
// the day a plane was chosen from it ends) or a bought pack waits for its plane; it sorts behind
// the timed events once the offer is over, and counts one red dot while a plane waits.
#include "game/activities/activity_manager.h"
#include "game/core/time/time_util.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/store/records/iap_record_profile.h"

namespace Zarn {
namespace {

constexpr const char* kTag = "NewbiePlane";

std::shared_ptr<IAPRecordProfile> Record() {
    return ProfileMgr::Get<IAPRecordProfile>();
}

bool IsOpen() {
    const auto record = Record();
    return (record->GetNewbieGiftLeftTime() > 0 && record->IsReceiveSameDay()) || record->CanReceiveNewbiePlane();
}

bool Open(ActivityInfo& info, engine::DateTime now) {
    if (!IsOpen())
        return false;
    info.id = 1;
    info.tag = kTag;
    info.titleKey = kTag;
    info.themeKey = kTag;
    const double left = Record()->GetNewbieGiftLeftTime();
    if (left > 0)
        info.SetDates(TimeUtil::GetDateTimeAtUserZone(Record()->newbieGiftTime), now.AddSeconds(left));
    return true;
}

std::int32_t IdNow(engine::DateTime) {
    return IsOpen() ? 1 : 0;
}

std::int32_t CanReceive() {
    return Record()->CanReceiveNewbiePlane() ? 1 : 0;
}

bool Expired() {
    return !Record()->IsNewbiePlaneIAPInPeriod();
}

ActivityRule Rule() {
    ActivityRule rule;
    rule.type = ActivityType::NewbiePlane;
    rule.open = &Open;
    rule.idNow = &IdNow;
    rule.canReceive = &CanReceive;
    rule.expired = &Expired;
    return rule;
}

const ActivityRuleEntry kNewbiePlane(Rule());

} // namespace
} // namespace Zarn
