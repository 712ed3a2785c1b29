#include "game/teams/mail/team_table.h"

#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/teams/team_profile.h"

namespace Zarn::TeamTable {

std::int32_t PlayersTeam() {
    const UserProfile& user = UserProfile::Inst();
    return user.InTeam() ? user.TeamId() : 0;
}

std::int64_t PlayersJoinTime() {
    return ProfileMgr::Get<TeamProfile>()->GetRealyJoinTime(UserProfile::Inst().id());
}

} // namespace Zarn::TeamTable
