// The player's team, which every reply may bring, and his own part of the team chest.
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile_routes.h"
#include "game/net/rpc_result_processer.h"
#include "game/teams/pvp_bonus/team_pvp_bonus_profile.h"
#include "game/teams/team_profile.h"

namespace Zarn {
namespace {

void LoadTeam(const JsonRPCResult& reply) {
    ProfileMgr::Get<TeamProfile>()->LoadProfile(reply);
}

const ReplyImport kTeam(4, "team", &LoadTeam);
const UserProfileRoute kTeamEtc("TeamEtc", &UserProfileRoutes::LoadJson<TeamPvpBonusProfile>);

} // namespace
} // namespace Zarn
