#include "game/teams/search/team_item_context.h"

#include "game/core/text/number_text.h"
#include "game/teams/team_info_mgr.h"
#include "game/teams/team_leaderboard.h"
#include "game/teams/team_type_enum.h"
#include "game/ui/pages/abstract_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"

namespace ZarnGUI {

std::string TeamItemContext::JoinRule(std::int32_t teamType, std::int32_t medalsNeeded) {
    // A team that asks for medals says how many beside how it takes pilots, so that "at once"
    // never reads as open to a pilot who has too few.
    const bool takesPilots = teamType != static_cast<std::int32_t>(Zarn::TeamTypeEnum::TeamType_Closed);
    if (medalsNeeded < 1 || !takesPilots)
        return Zarn::LocalizeUtils::GetTeamType(teamType);
    return Zarn::LanguageManager::GetValue("TeamType" + std::to_string(teamType) + "Medals",
                                           Zarn::NumberText::Count(medalsNeeded));
}

void TeamItemContext::SetUp(const Zarn::TeamLeaderboard& team, AbstractPage* page) {
    teamId = team.TeamId;
    _privateTeamAvatarProperty.SetValue(team.TeamAvatar);
    _privateTeamNameProperty.SetValue(team.TeamName);
    _privateTeamTypeProperty.SetValue(JoinRule(team.TeamType, team.TeamRequire));
    _privateTeamMemberCountProperty.SetValue(Zarn::NumberText::Ratio(team.TeamMemberCount, team.TeamCount));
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
