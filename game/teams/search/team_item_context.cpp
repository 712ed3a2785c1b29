#include "game/teams/search/team_item_context.h"

#include "game/teams/team_info_mgr.h"
#include "game/teams/team_leaderboard.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

void TeamItemContext::SetUp(const Zarn::TeamLeaderboard& team, AbstractPage* page) {
    teamId = team.TeamId;
    _privateTeamAvatarProperty.SetValue(team.TeamAvatar);
    _privateTeamNameProperty.SetValue(team.TeamName);
    _privateTeamTypeProperty.SetValue(Zarn::LocalizeUtils::GetTeamType(team.TeamType));
    _privateTeamMemberCountProperty.SetValue(std::to_string(team.TeamMemberCount) + "/" +
                                             std::to_string(team.TeamCount));
    _privateTeamPointProperty.SetValue(team.TeamPoint);
    _privateTeamTagProperty.SetValue("#" + team.TeamTag());
    _privateActiveProperty.SetValue(true);
    Page = page != nullptr ? engine::Ref<AbstractPage>(*page) : engine::Ref<AbstractPage>();
}

void TeamItemContext::Click() {
    // The team's page opens in the pop-up that holds the list, so that closing it comes back.
    const AbstractPage* page = Page.Get();
    const AbstractPage* host = page != nullptr ? page->ParentPage.Get() : nullptr;
    Zarn::TeamInfoMgr::Inst().ShowTeamInfo(teamId, host != nullptr ? host->PageName : std::string());
}

} // namespace ZarnGUI
