/*
 * Shows the actions for a tapped pilot of the board, and the page with the board's rules.
 * OnBringIn takes the pilot's ids and the parent page's name from the bubble's parameters, and the
 * tap handlers work on those stored values. Each handler that acts hides the bubble before it goes
 * on.
 */
#include "game/season/leaderboards/leaderboard_bubble.h"

#include "engine/text/rich_text.h"
#include "game/data/profiles/user_profile.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/team_info_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"

namespace ZarnGUI {

void LeaderboardBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    _privatePlayerNameProperty.SetValue(engine::RichText::Plain(Param.TryPopGet<std::string>("alias")));
    playerId = Param.TryPopGet<std::int32_t>("playerId", 0);
    teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    profileParentPageName = Param.TryPopGet<std::string>("ppName");
    // Ids below 1 count as no team. For a player in team 12, a pilot of team 30 shows the
    // squadron, while one of team 12 or 0 does not.
    _privateInTeamProperty.SetValue(teamId >= 1 && teamId != Zarn::UserProfile::Inst().TeamId());
    _privateIsMyFriendProperty.SetValue(Zarn::FriendSysProfile::Inst()->IsFriend(playerId));
}

void LeaderboardBubble::OnTapDetail() {
    // Missing parameters read as id 0 or an empty page name; the tap then does nothing and the
    // bubble stays open.
    if (playerId <= 0 || profileParentPageName.empty())
        return;
    Hide(false);
    Zarn::PlayerProfilePool::ShowPlayerInfo(playerId, profileParentPageName);
}

void LeaderboardBubble::OnTapTeam() {
    if (teamId <= 0)
        return;
    Hide(false);
    Zarn::TeamInfoMgr::Inst().ShowTeamInfo(teamId, profileParentPageName);
}

void LeaderboardBubble::OnTapAddFriend() {
    Hide(false);
    Zarn::FriendSysProfile::Inst()->ApplyForFriend(playerId);
}

void PopPage_TopPlayersHelper::OnBringIn() {
    _privateTitleProperty.SetValue(Zarn::LanguageManager::GetValue("TopPlayersRuleTitle"));
    RuleTipsFactory::InitRules(_privateSeasonDurationDes, "TopPlayersRuleMsg");
    RuleTipsFactory::InitRules(_privateSeasonRewardDes, "SeasonRewardRuleMsg");
    RuleTipsFactory::InitRules(_privateGeneralMedalDes, "GeneralMedalRuleMsg");
    RuleTipsFactory::InitRules(_privateMedalResetDes, "MedalResetRuleMsg");
}

} // namespace ZarnGUI
