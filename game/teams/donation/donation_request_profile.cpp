/*
 * Reads a member's blueprint request from its JSON text and works out whether, and how soon, the
 * player may post a new one. Two waits apply, one counted from joining the team and one from the
 * last request, and CanRequest and RequestCoolingTime must use the same two so that the countdown
 * agrees with the answer.
 */
#include "game/teams/donation/donation_request_profile.h"

#include "game/core/data/data_util.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/json_profile.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/progress_acc_profile.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_record.h"

#include <algorithm>
#include <cmath>

namespace Zarn {
namespace {

std::int64_t MyJoinTime() {
    return ProfileMgr::Get<TeamProfile>()->GetJoinTime(UserProfile::Inst().id());
}

} // namespace

void DonationRequestProfile::LoadProfile(const std::optional<std::string>& text) {
    const engine::Value parsed = JsonProfile::ParseOrNone(text);
    const auto record = parsed.AsDict();
    if (record == nullptr)
        return;
    RequestTime = DataUtil::TryGetLong(*record, "rt");
    PlaneCode = DataUtil::TryGetString(*record, "pcode");
    ReceiveNum = DataUtil::TryGetInt(*record, "rn");
    LimitNum = DataUtil::TryGetInt(*record, "lt");
    TeamId = DataUtil::TryGetInt(*record, "tmid");
}

bool DonationRequestProfile::CanRequest(std::int32_t& reason) const {
    reason = 0;
    const double now = TeamRecord::ServerNow();
    const auto newcomerWait = CfgDataCollection::GetMiscCfgData()->NewTeamRequestLimit();
    // The wait ends on its last second: joined at 1000 with a wait of 600, the player is refused
    // at 1599 and passes at 1600. A newcomer gets this reason even if the interval below is also
    // running.
    if (now < static_cast<double>(MyJoinTime() + newcomerWait)) {
        reason = kNewMember;
        return false;
    }
    const auto interval = ProfileMgr::ProgressAccProfile()->GetRealDonationRequestDuration();
    if (now < static_cast<double>(RequestTime + interval)) {
        reason = kTooSoon;
        return false;
    }
    return true;
}

std::int64_t DonationRequestProfile::RequestCoolingTime() const {
    // Rounding the present time down keeps the countdown from reaching 0 early: at 1599.5 with an
    // end at 1600 it still gives 1.
    const auto now = static_cast<std::int64_t>(std::floor(TeamRecord::ServerNow()));
    const std::int64_t untilNext =
        RequestTime + ProfileMgr::ProgressAccProfile()->GetRealDonationRequestDuration() - now;
    const std::int64_t untilSettled = MyJoinTime() + CfgDataCollection::GetMiscCfgData()->NewTeamRequestLimit() - now;
    // Both waits must be over, so the longer one counts: 40 and 300 give 300, and -20 and -5 give
    // 0.
    return std::max<std::int64_t>({untilNext, untilSettled, 0});
}

} // namespace Zarn
