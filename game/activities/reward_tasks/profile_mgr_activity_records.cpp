// The profile manager's accessors of the activity centre's daily, share and festival records.
#include "game/activities/festival/festival_exchange_profile.h"
#include "game/activities/festival/festival_login_rwd_profile.h"
#include "game/activities/reward_tasks/daily_period_rwd_profile.h"
#include "game/activities/reward_tasks/share_profiles.h"
#include "game/data/profiles/profile_mgr.h"

namespace Zarn {

std::shared_ptr<DailyPeriodRwdProfile> ProfileMgr::DailyPeriodRwdProfile() {
    // The Zarn:: is needed: inside this method the bare name finds the method itself, which hides
    // the class of the same name.
    return Get<Zarn::DailyPeriodRwdProfile>();
}

std::shared_ptr<DailyShareProfile> ProfileMgr::DailyShareRwdProfile() {
    // No qualifier is needed here, since the method's name differs from the class's.
    return Get<DailyShareProfile>();
}

std::shared_ptr<FestivalShareProfile> ProfileMgr::FestivalShareRwdProfile() {
    return Get<FestivalShareProfile>();
}

std::shared_ptr<FestivalLoginRwdProfile> ProfileMgr::FestivalLoginRwdProfile() {
    // Qualified for the same reason as DailyPeriodRwdProfile above: method and class share one
    // name.
    return Get<Zarn::FestivalLoginRwdProfile>();
}

std::shared_ptr<FestivalExchangeProfile> ProfileMgr::FestivalExchangeProfile() {
    return Get<Zarn::FestivalExchangeProfile>();
}

} // namespace Zarn
