/*
 * Fills the bubble from the page parameters and routes its three taps. Bringing it in stores the
 * player and team ids that the tap handlers use later. The two handlers that open details hide the
 * bubble, pass on the owner page's name, and then have that page switch to its tab area.
 */
#include "game/missions/battle/drghost/dr_ghost_rank_bubble.h"

#include "engine/text/rich_text.h"
#include "game/data/profiles/user_profile.h"
#include "game/missions/battle/drghost/pop_page_dr_ghost_rank.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/team_info_mgr.h"
#include "game/ui/pages/page_mgr.h"

namespace ZarnGUI {
void DrGhostRankBubble::OnCreate() {
    AbstractBubble::OnCreate();
    _drGhostRankPage = dynamic_cast<PopPage_DrGhostRank*>(PageMgr::GetExistedPage(_ownerPageName));
}

PopPage_DrGhostRank* DrGhostRankBubble::RankPage() {
    // Looked up again while the reference is empty. The result can still be null, so callers test
    // it.
    if (!_drGhostRankPage)
        _drGhostRankPage = dynamic_cast<PopPage_DrGhostRank*>(PageMgr::GetExistedPage(_ownerPageName));
    return _drGhostRankPage.Get();
}

void DrGhostRankBubble::OnBringIn() {
    _privateAliasProperty.SetValue(engine::RichText::Plain(Param.TryPopGet<std::string>("alias")));
    _playerId = Param.TryPopGet<std::int32_t>("playerId", 0);
    _teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    // For a viewer in team 7, a pilot of team 9 gives true; team 7, or the default 0, gives false.
    _privateInTeamProperty.SetValue(_teamId >= 1 && _teamId != Zarn::UserProfile::Inst().TeamId());
    _privateIsMyFriendProperty.SetValue(Zarn::FriendSysProfile::Inst()->IsFriend(_playerId));
    AbstractBubble::OnBringIn();
}

void DrGhostRankBubble::OnTapDetail() {
    if (_playerId < 1)
        return;
    Hide(false);
    Zarn::PlayerProfilePool::ShowPlayerInfo(_playerId, _ownerPageName);
    if (PopPage_DrGhostRank* page = RankPage())
        page->ShowTabs("Profile_Person");
}

void DrGhostRankBubble::OnTapTeam() {
    if (_playerId < 1)
        return;
    Hide(false);
    Zarn::TeamInfoMgr::Inst().ShowTeamInfo(_teamId, _ownerPageName);
    if (PopPage_DrGhostRank* page = RankPage())
        page->ShowTabs("Team_OtherTeamInfo");
}

void DrGhostRankBubble::OnTapAddFriend() {
    Hide(false);
    Zarn::FriendSysProfile::Inst()->ApplyForFriend(_playerId);
}

} // namespace ZarnGUI
