/*
 * Shows the team handed over in the page parameter "Team" and turns the taps on its buttons into
 * server requests. `Refresh` copies the team into the bound properties and ends in
 * `RefreshMembers`, which writes the rows. It also leaves behind the team id, whether the team is
 * the player's own, and why he may not join; the rows and the tap handlers rely on these later. A
 * row doesn't know the page: its tap is broadcast as "ShowTeamBubble", and the page, listening
 * while it is shown, opens the bubble.
 */
#include "game/teams/info/team_team_info.h"
#include "game/core/text/number_text.h"
#include "game/missions/tasks/achievement_profile.h"

#include "engine/base/log.h"
#include "engine/ui/scroll_rect.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_manager.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/realtime/groups/online_state_mgr.h"
#include "game/realtime/groups/online_status_helper.h"
#include "game/season/medal_profile.h"
#include "game/season/rank_etc_cfg_data.h"
#include "game/social/friends/friend_texts.h"
#include "game/teams/info/pop_page_team.h"
#include "game/teams/team_info_mgr.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_type_enum.h"
#include "game/ui/binding/collection.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/page_hepler.h"
#include "game/ui/pages/page_mgr.h"
#include "game/ui/pages/tips_mgr.h"

#include <algorithm>

namespace ZarnGUI {
namespace {

using Zarn::TeamMember;
using Zarn::TeamProfile;
using BubbleEvent = Zarn::Messenger<engine::Vector2, std::int32_t, std::shared_ptr<TeamMember>>;

// The name ties the repeating call started in `OnBringIn` to its cancelling in `OnDismiss`, so
// both must use this constant.
constexpr const char* kOnlineCheck = "TeamInfoOnlineCheck";
constexpr float kOnlineCheckSeconds = 1.0f;
/// The reason `CanJoin` gives for a black-listed player; its tip counts the days still barred.
constexpr std::int32_t kReasonBlackListed = 4;

std::int32_t MyId() {
    return Zarn::UserProfile::Inst().id();
}

} // namespace

// The member rows.

void TeamMemberItemContext::Click() {
    // The player's own row has no bubble, so his tap ends here.
    if (PlayerId == MyId())
        return;
    const engine::Vector3 size = ItemSize();
    BubbleEvent::Broadcast("ShowTeamBubble", engine::Vector2{size.x, size.y}, teamId, teamMember);
}

// The page.

engine::Vector2 Team_TeamInfo::MemberSizeFor(int count, bool hasMemberMap) {
    // Three members give 3 * 112 + 10 = 346 units of height; without a member map only the padding
    // of 10 remains.
    return {kListWidth, (hasMemberMap ? static_cast<float>(count) * kRowHeight : 0.0f) + kListPadding};
}

// A list 346 units high makes the content 346 + 460 = 806 high.
engine::Vector2 Team_TeamInfo::ContentSizeFor(engine::Vector2 memberSize) {
    return {kListWidth, memberSize.y + kContentExtra};
}

// Each member is copied into an object of its own, so rows and bubbles can keep it after the
// team's map has changed; a copy shows the state at its making until the next rebuild. Members
// with equal points come in no fixed order, since `std::sort` isn't stable.
std::vector<std::shared_ptr<TeamMember>> Team_TeamInfo::SortedMembers(const TeamProfile& team) {
    std::vector<std::shared_ptr<TeamMember>> members;
    for (const auto& [id, member] : team.TeamMembers)
        members.push_back(std::make_shared<TeamMember>(member));
    std::sort(members.begin(), members.end(), [](const auto& a, const auto& b) { return a->VSPoint > b->VSPoint; });
    return members;
}

void Team_TeamInfo::OnCreate() {
    // Both profiles matter here: the user's team id decides whether the shown team is his own, and
    // the own team's profile decides whether he may send mail.
    FollowProfiles(FollowedProfiles::User | FollowedProfiles::Team);
}

void Team_TeamInfo::OnProfileUpdated() {
    Refresh();
}

void Team_TeamInfo::OnBringIn() {
    // Must come first, because it sets `myTeam`, which decides below whether the online check
    // starts.
    Refresh();
    // The flag keeps the listener registered once, even if the page is brought in again without a
    // dismissal between.
    if (!_listening) {
        BubbleEvent::AddListener("ShowTeamBubble", {this, &Team_TeamInfo::ShowTeamBubble});
        _listening = true;
    }
    if (engine::ScrollRect* view = scroll.Get())
        view->SetVerticalNormalizedPosition(1.0f);
    // Only the own team's rows show an online state, so other teams need no check. The first one
    // runs without delay.
    if (myTeam)
        InvokeRepeating(kOnlineCheck, 0.0f, kOnlineCheckSeconds, [this] { CheckOnlineStates(); });
}

void Team_TeamInfo::OnRefresh() {
    Refresh();
}

void Team_TeamInfo::OnDismiss(bool destroyed) {
    if (_listening) {
        BubbleEvent::RemoveListener("ShowTeamBubble", {this, &Team_TeamInfo::ShowTeamBubble});
        _listening = false;
    }
    // The repeated call holds `this`, so it must not outlast the page's showing.
    CancelInvoke(kOnlineCheck);
    AbstractPage::OnDismiss(destroyed);
}

void Team_TeamInfo::Refresh() {
    // Without a team nothing below runs: the properties and `teamProfile` keep what the last
    // successful refresh gave them, and the logged id is from that refresh too.
    const auto team = Param.TryGet<std::shared_ptr<TeamProfile>>("Team");
    if (!team) {
        engine::Log::Warning("_teamProfile is Null : " + std::to_string(teamId));
        return;
    }
    teamProfile = team;
    const Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    teamId = team->TeamId();
    myTeam = teamId == user.TeamId();

    _privateTeamNameProperty.SetValue(FriendTexts::PlainName(team->TeamName));
    _privateTeamDescProperty.SetValue(FriendTexts::PlainName(team->TeamDesc));
    _privateTeamAvatarProperty.SetValue(team->TeamAvatar);
    _privateTeamMedalProperty.SetValue(team->TeamPoint);
    _privateTeamTagProperty.SetValue("#" + team->TeamTag());
    _privateTeamMemberRequireProperty.SetValue(team->TeamRequire);
    _privateJoinTypeProperty.SetValue(Zarn::LocalizeUtils::GetTeamType(team->TeamType));

    const bool canEdit = team->CanEditTeam(MyId());
    _privateCanEditProperty.SetValue(canEdit);
    // The right to send mail is asked of the player's own team profile, not of the object shown,
    // and only when both are the same team.
    _privateCanSendMailProperty.SetValue(myTeam && PopPage_Team::OwnTeam()->CanSendMail(MyId()));
    const auto misc = Zarn::CfgDataCollection::Get<Zarn::MiscCfgData>();
    _privateUpgradeVisibleProperty.SetValue(canEdit);
    // `TeamCount` is the team's capacity, not its present number of members. An editor whose team
    // has reached the table's maximum still sees the button, as visibility follows the right to
    // edit alone; his tap then gets a tip.
    _privateCanUpgradeProperty.SetValue(canEdit && team->TeamCount < misc->MaxTeamMembers());

    // An entry in the pending list counts only while the team takes requests; for another team
    // type it doesn't hide the join button.
    const bool pending =
        team->TeamType == static_cast<std::int32_t>(Zarn::TeamTypeEnum::TeamType_Verify) && team->InPendingList(MyId());
    // An open squadron takes the pilot at once; one whose commander answers takes a request.
    const bool verify = team->TeamType == static_cast<std::int32_t>(Zarn::TeamTypeEnum::TeamType_Verify);
    _privateJoinTextProperty.SetValue(Zarn::LanguageManager::GetValue(verify ? "TeamInfoJoin" : "TeamInfoJoinNow"));
    // A pilot who may not join reads why beside the dimmed button, before he taps it.
    std::string refusal;
    // On this path `CanJoin`, `cantJoinReason` and `forbiddenDay` keep their earlier values; only
    // the other branch renews them.
    if (user.InTeam() || pending) {
        _privateJoinVisibleProperty.SetValue(false);
    } else {
        _privateJoinVisibleProperty.SetValue(true);
        const std::int32_t medals = Zarn::ProfileMgr::Get<Zarn::MedalProfile>()->GetCurrentSeasonMedal();
        // The call fills `cantJoinReason` and `forbiddenDay`, which `OnTapJoin` reads when the
        // player taps.
        const bool allowed = team->CanJoin(MyId(), medals, cantJoinReason, forbiddenDay);
        const bool opened = Zarn::GameFuncMgr::IsTeamOpened();
        _privateCanJoinProperty.SetValue(opened && !user.InTeam() && allowed);
        // The locked team feature goes before any reason of the team itself. Too few medals has a
        // text of its own, because it names the number required.
        if (!opened)
            refusal = Zarn::LanguageManager::GetValue("TeamLockMsg");
        else if (cantJoinReason == TeamProfile::kJoinTooFewMedals)
            refusal = Zarn::LanguageManager::GetValue("TeamJoinMedalsNeeded", team->TeamRequire);
        // A barred pilot's wait is counted on the tip of his tap, from the server's clock.
        else if (!allowed && cantJoinReason != kReasonBlackListed)
            refusal = Zarn::LanguageManager::GetValue("JoinTeamFailed_" + std::to_string(cantJoinReason));
    }
    _privateCanLeftProperty.SetValue(team->IsInTeam(MyId()));
    // Written on both paths, so that a refusal from an earlier refresh is cleared when the join
    // button disappears.
    _privateJoinRefusalProperty.SetValue(refusal);
    // A pilot of another squadron is told why he has no join button here.
    std::string tip = pending ? Zarn::LanguageManager::GetValue("RequestJoinTeamSuccessMsg") : "";
    if (!pending && user.InTeam() && !myTeam)
        tip = Zarn::LanguageManager::GetValue("TeamInfoInOtherTeam");
    // A pending request takes precedence over membership elsewhere, and an empty text removes the
    // tip once neither applies.
    _privateTeamJoinTipProperty.SetValue(tip);
    // Comes after the assignments above, since the rows use `teamProfile`, `teamId` and `myTeam`.
    RefreshMembers();
}

void Team_TeamInfo::RefreshMembers() {
    // Needs a successful `Refresh` before it. The online check keeps to this, because it starts
    // only with `myTeam` set, and that is set after `teamProfile`.
    const TeamProfile& team = *teamProfile;
    _privateMemberStrProperty.SetValue(Zarn::NumberText::Ratio(team.TeamMemberCount(), team.TeamCount));
    const auto members = SortedMembers(team);
    const auto ranks = Zarn::CfgDataCollection::Get<Zarn::RankEtcCfgData>();
    // Without a time manager the clock reads 0, and any member with a `Vip` time above 0 counts as
    // privileged.
    const double now = Zarn::TimeManager::Exist() ? Zarn::TimeManager::Inst()->ServerTimestamp() : 0.0;
    for (int i = 0; i < static_cast<int>(members.size()); ++i) {
        const TeamMember& member = *members[i];
        // Rows are taken by position, so after a change in the order a row may stand for another
        // member; his id, his data and the looks are therefore all written again.
        const auto row = Zarn::UIBindingHelper::GetItem(i, _privateMemberList);
        const bool own = member.PlayerId() == MyId();
        // Ranks count from 1, while the background below is chosen by the zero-based position: the
        // first row has rank 1 and background index 0.
        row->SetRank(i + 1);
        row->SetRankSprite(Zarn::UIDataUtils::GetRankIcon(i + 1));
        row->teamId = teamId;
        row->teamMember = members[i];
        row->PlayerId = member.PlayerId();
        row->SetUserAlias(FriendTexts::PlainName(member.UserAlias));
        row->SetVSPoint(member.VSPoint);
        row->SetLevel(member.Level);
        row->SetTeamTitle(Zarn::LocalizeUtils::GetTeamTitle(member.TeamTitle));
        row->SetStatusVisible(myTeam);
        if (myTeam)
            row->SetIsOnline(Zarn::Realtime::OnlineStateMgr::GetOnlineIntState(member.PlayerId()));
        row->SetBKGSprite(Zarn::UIDataUtils::GetRankItemBKGIcon(i, own));
        // The lower bound of 1 gives a member whose points yield a rank below 1 the icon of rank
        // 1.
        row->SetSeasonIcon(Zarn::UIDataUtils::GetRankSprite(std::max(1, ranks->GetRank(member.VSPoint))));
        row->SetBKGColor(engine::Color::White());
        // `Vip` is the moment the privilege ends, so at exactly that time it is already over.
        const bool vip = now < static_cast<double>(member.Vip);
        row->SetIsVip(vip);
        row->SetAliasType(PageHepler::GetAliasType(vip, member.HasSeasonManualPrivilege));
        row->SetActive(true);
    }
    // Deals with rows beyond the present count, such as the last two after a team went from 20
    // members to 18.
    PageHepler::RemoveMoreoutItem(static_cast<int>(members.size()), &_privateMemberList);
    const engine::Vector2 memberSize = MemberSizeFor(static_cast<int>(members.size()), team.HasTeamMember());
    _privateMemberSizeProperty.SetValue(memberSize);
    _privateContentSizeProperty.SetValue(ContentSizeFor(memberSize));
}

// One changed state is enough to rebuild the whole list, from the team object held since the last
// `Refresh`.
void Team_TeamInfo::CheckOnlineStates() {
    if (Zarn::Realtime::OnlineStatusHelper::HasAnyOnlineStatusChanged(_privateMemberList.Items()))
        RefreshMembers();
}

void Team_TeamInfo::ShowTeamBubble(engine::Vector2 itemSize, std::int32_t rowTeamId,
                                   std::shared_ptr<TeamMember> member) {
    // The bubble's point is given from the row's top-left corner, {0, 1}, and is related here to
    // the row's centre, {0.5, 0.5}, which takes the row's size.
    const engine::Vector2 posOffset =
        PageHepler::CalcNewAnchorPos(itemSize, {0.5f, 0.5f}, {0.0f, 1.0f}, kBubblePosToLeftTop);
    const std::string holder = ParentPage ? ParentPage->PageName : std::string();
    const auto param = PageParam::Hash("teamId", rowTeamId, "ppName", holder, "teamMember", engine::Value(member),
                                       "posOffset", posOffset);
    // `Show` gets a plain pointer, so the local `param` has to stay alive during the call.
    BubbleManager::Inst()->Show("TeamBubble", BubbleDirection::Right, param.get());
}

void Team_TeamInfo::OnTapLeft() {
    DialogPage::Show("LeftTeam", "ConfirmLeftTeam", "", "Cancel", {}, "Ok",
                     DialogPage::Handler([this] { LeaveTeam(); }));
}

void Team_TeamInfo::LeaveTeam() {
    // Asked again after the dialog, since the player may have lost his team while it was open.
    if (!Zarn::UserProfile::Inst().InTeam()) {
        engine::Log::Warning("you are not in a team");
        return;
    }
    // The last member's leaving dissolves the team; the player is out of it before the next reply.
    const bool last = PopPage_Team::OwnTeam()->TeamMemberCount() == 1;
    // `last` is settled before the request is sent, and the handler captures it alone, not the
    // page, so the reply may come after the page is gone.
    Zarn::AsyncRPCExtensions::OnRequestSuccess(Zarn::Client::BlockedRequest("TeamLogic:LeftTeam"),
                                               [last](const Zarn::JsonRPCResult&) {
                                                   if (last) {
                                                       // The local team is emptied before the creation tab
                                                       // opens, so that the tab finds the player without a
                                                       // team.
                                                       PopPage_Team::OwnTeam()->TeamMembers.clear();
                                                       Zarn::UserProfile::Inst().SetTeamId(TeamProfile::TEAMID_NULL);
                                                   }
                                                   PageMgr::ShowPopTabPage("PopPage_Team", "Team_Create");
                                               });
}

void Team_TeamInfo::OnTapJoin() {
    // `CanJoin` is the answer of the last refresh, whereas the feature lock is looked up anew and
    // again goes before the stored reason.
    if (!CanJoin()) {
        if (!Zarn::GameFuncMgr::IsTeamOpened()) {
            TipsMgr::Inst()->Create("TeamLockMsg", engine::Color::Red());
        } else if (cantJoinReason == kReasonBlackListed) {
            // The day count is shown one higher than stored: 0 reads as 1, and 2 as 3.
            TipsMgr::Inst()->Create("JoinTeamFailed_" + std::to_string(cantJoinReason), engine::Color::Red(),
                                    {std::to_string(forbiddenDay + 1)});
        } else {
            TipsMgr::Inst()->Create("JoinTeamFailed_" + std::to_string(cantJoinReason), engine::Color::Red());
        }
        return;
    }
    // The user profile is read afresh here, because the stored answer may be older than his
    // joining a team.
    if (Zarn::UserProfile::Inst().InTeam()) {
        engine::Log::Warning("you are in a team");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:RequestJoinTeam", {engine::Value(teamId)}),
        [](const Zarn::JsonRPCResult& reply) {
            // A reply with "RequestTeam" means the request now waits for an answer, so only the
            // team's data is updated. Without it the player is a member: his team page opens and
            // the achievements are refreshed.
            if (const engine::Value* requested = reply.TryGetValue("RequestTeam")) {
                Zarn::TeamInfoMgr::Inst().UpdateTeamInfo(*requested);
                return;
            }
            PageHepler::ShowMyTeam();
            Zarn::ProfileMgr::Get<Zarn::AchievementProfile>()->RefreshAchievement();
        });
}

void Team_TeamInfo::OnTapSendMail() {
    PageMgr::ShowPopPage("PopPage_SendTeamMail");
}

void Team_TeamInfo::OnTapUpgrade() {
    // `CanUpgrade` is false for a player without the right to edit too, but he doesn't see the
    // button, which leaves the full size as the reason to tell.
    if (!CanUpgrade()) {
        TipsMgr::Inst()->Create("TeamMemberInMax", engine::Color::Red());
        return;
    }
    PageMgr::ShowPopPage("PopPage_UpgradeTeam");
}

void Team_TeamInfo::OnTapEdit() {
    // Editing uses the same tab as creating a team, the one that also opens after leaving.
    PageMgr::ShowPopTabPage("PopPage_Team", "Team_Create");
}

void Team_TeamInfo::OnTapHelp() {
    PageMgr::ShowTipPage("PopPage_TeamHelper");
}

} // namespace ZarnGUI
