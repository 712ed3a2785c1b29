/*
 * Shows the tapped team's info, unless the player is in a team and the row is that very team.
 */
#include "game/teams/leaderboard/team_leader_board_item.h"

#include "game/data/profiles/user_profile.h"
#include "game/teams/team_info_mgr.h"

namespace ZarnGUI {

void TeamLeaderBoardItem::Click() {
    if (Zarn::UserProfile::Inst().InTeam() && TeamId == Zarn::UserProfile::Inst().TeamId())
        return;
    Zarn::TeamInfoMgr::Inst().ShowTeamInfo(TeamId, "PopPage_Tabs");
}

} // namespace ZarnGUI
