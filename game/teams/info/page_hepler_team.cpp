/*
 * Opens the team pop-up on the player's own team tab; for a player without a team it does nothing.
 */
#include "game/data/profiles/user_profile.h"
#include "game/teams/info/pop_page_team.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {

void PageHepler::ShowMyTeam() {
    if (!Zarn::UserProfile::Inst().InTeam())
        return;
    PageMgr::ShowPopTabPage("PopPage_Team", "Team_MyTeamInfo", PopPage_Team::OwnTeamParam().get());
}

} // namespace ZarnGUI
