/*
 * Offers the actions a player may take on a team member and carries out the chosen one. OnBringIn
 * takes the member from the parameters, and SetUp stores him and turns both players' titles into
 * the kickout, demote and promote flags. Title changes and kickouts first ask in a dialog, whose
 * handler calls the static ChangeTitle or KickoutPlayer with values copied from the bubble. These
 * two check the rights against the current team record before the server is asked, so the flags
 * only decide what is offered. A friend request goes out without a dialog.
 */
#include "game/teams/info/team_bubble.h"

#include "engine/base/log.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/game_func_mgr.h"
#include "game/net/client.h"
#include "game/social/friends/friend_sys_profile.h"
#include "game/social/friends/friend_texts.h"
#include "game/social/profile/player_profile_pool.h"
#include "game/teams/info/pop_page_team.h"
#include "game/teams/team_profile.h"
#include "game/teams/team_title_enum.h"
#include "game/teams/team_title_helper.h"
#include "game/ui/pages/bubble_manager.h"
#include "game/ui/pages/dialog_page.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/i18n/localize_utils.h"
#include "game/ui/pages/tips_mgr.h"

namespace ZarnGUI {
namespace {

using Zarn::TeamTitleEnum;

// Titles are handled as plain numbers, hence the casts. MayChangeTitle compares them with < and >,
// so it relies on the numbers rising with the rank.
constexpr std::int32_t kMate = static_cast<std::int32_t>(TeamTitleEnum::TITLE_TEAMMATE);
constexpr std::int32_t kDeputy = static_cast<std::int32_t>(TeamTitleEnum::TITLE_DEPUTYCOMMANDER);
constexpr std::int32_t kCommander = static_cast<std::int32_t>(TeamTitleEnum::TITLE_COMMANDER);

std::int32_t MyTitle() {
    return PopPage_Team::OwnTeam()->GetTeamTitle(Zarn::UserProfile::Inst().id());
}

} // namespace

// The commander may kick out, may demote a deputy and may promote a teammate or a deputy. A deputy
// may only kick out a teammate, and other titles get no action.
TeamBubble::Actions TeamBubble::ActionsFor(std::int32_t myTitle, std::int32_t memberTitle) {
    if (myTitle == kCommander)
        return {true, memberTitle == kDeputy, memberTitle == kMate || memberTitle == kDeputy};
    if (myTitle == kDeputy)
        return {memberTitle == kMate, false, false};
    return {};
}

// Tells whether a title change is allowed. For example, a commander may make a teammate deputy
// while there are fewer than MaxDeputyCommanderCount deputies, but a deputy may not, because the
// new title is not below his own.
bool TeamBubble::MayChangeTitle(std::int32_t myTitle, std::int32_t receiverTitle, std::int32_t newTitle,
                                std::int32_t deputies, bool& tooManyDeputies) {
    // Set before the first return, so the caller can read it whatever the outcome.
    tooManyDeputies = false;
    if (myTitle != kDeputy && myTitle != kCommander)
        return false;
    // Stops a change to somebody of higher rank, such as a deputy acting on the commander.
    if (myTitle < receiverTitle)
        return false;
    if (myTitle == kCommander) {
        // Giving the commander's title hands the command over.
        if (newTitle > kCommander)
            return false;
        // The limit counts only when a deputy is appointed; the flag sets this refusal apart from
        // the others, so that the caller can explain it.
        if (newTitle == kDeputy && deputies >= MaxDeputyCommanderCount) {
            tooManyDeputies = true;
            return false;
        }
        return true;
    }
    return newTitle < kDeputy;
}

void TeamBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    // Absent parameters fall back to 0, an empty name and null; SetUp runs only with a team id of
    // at least 1 and a member.
    const auto teamId = Param.TryPopGet<std::int32_t>("teamId", 0);
    playerInfoTargetPageName = Param.TryPopGet<std::string>("ppName", "");
    const auto member = Param.TryPopGet<std::shared_ptr<Zarn::TeamMember>>("teamMember", nullptr);
    // The null test comes first because it guards the access to the member; without a member the
    // button stays hidden.
    _privateAddFriendVisibleProperty.SetValue(member != nullptr &&
                                              !Zarn::FriendSysProfile::Inst()->IsFriend(member->PlayerId()));
    if (teamId >= 1 && member != nullptr)
        SetUp(teamId, member);
}

void TeamBubble::SetUp(std::int32_t teamId, const std::shared_ptr<Zarn::TeamMember>& member) {
    teamMember = member;
    id = member->PlayerId();
    _privateAliasProperty.SetValue(FriendTexts::PlainName(member->UserAlias));
    // Only the player's own team's officers act on members, whatever team he looks at.
    const Actions actions =
        teamId == Zarn::UserProfile::Inst().TeamId() ? ActionsFor(MyTitle(), member->TeamTitle) : Actions{};
    // For a member of another team the three flags come from an empty Actions, whatever title the
    // player has in his own.
    _privateCanKickoutProperty.SetValue(actions.kickout);
    _privateCanDemoteProperty.SetValue(actions.demote);
    _privateCanPromoteProperty.SetValue(actions.promote);
}

std::string TeamBubble::GetAliasWithColor() const {
    return "<color=#3CC8FF>" + Alias() + "</color>";
}

void TeamBubble::ShowTeamPlayerInfo() {
    Hide(false);
    Zarn::PlayerProfilePool::ShowPlayerInfo(id, playerInfoTargetPageName);
}

void TeamBubble::ConfirmTitle(const char* dialogTitle, const char* messageKey, std::int32_t newTitle) {
    Hide(false);
    // Copied to a local because the dialog answers later, when the bubble is already hidden; the
    // handler holds the values and not the bubble.
    const std::int32_t receiver = id;
    DialogPage::Show(
        dialogTitle,
        Zarn::LanguageManager::GetValue(messageKey, GetAliasWithColor(), Zarn::LocalizeUtils::GetTeamTitle(newTitle)),
        "", "Cancel", {}, "Ok", DialogPage::Handler([receiver, newTitle] { ChangeTitle(receiver, newTitle); }));
}

void TeamBubble::ShowPromoteConfirm() {
    // teamMember is null until SetUp has run, and then no dialog opens. The new title is worked
    // out from the title the member holds at the tap.
    if (teamMember)
        ConfirmTitle("Promote", "PromoteConfirm", Zarn::TeamTitleHelper::GetPromoteTitle(teamMember->TeamTitle));
}

void TeamBubble::ShowDeomoteConfirm() {
    if (teamMember)
        ConfirmTitle("Demote", "DemoteConfirm", Zarn::TeamTitleHelper::GetDeomoteTitle(teamMember->TeamTitle));
}

void TeamBubble::ShowKickoutConfirm() {
    Hide(false);
    const std::int32_t receiver = id;
    const std::string alias = Alias();
    DialogPage::Show("Kickout", Zarn::LanguageManager::GetValue("KickoutConfirm", GetAliasWithColor()), "", "Cancel",
                     {}, "Ok", DialogPage::Handler([receiver, alias] { KickoutPlayer(receiver, alias); }));
}

void TeamBubble::ShowAddFriendConfirm() {
    // Tested before Hide, so the bubble stays open under the tip when the friend feature is still
    // locked.
    if (!Zarn::GameFuncMgr::IsFriendOpen()) {
        TipsMgr::Inst()->Create("FriendUnlockTip", engine::Color::Clear());
        return;
    }
    Hide(false);
    Zarn::FriendSysProfile::Inst()->ApplyForFriend(id);
}

void TeamBubble::ChangeTitle(std::int32_t receiverId, std::int32_t teamTitle) {
    const auto team = PopPage_Team::OwnTeam();
    const std::int32_t me = Zarn::UserProfile::Inst().id();
    if (!Zarn::UserProfile::Inst().InTeam() || !team->CanEditTeam(me))
        return;
    bool tooManyDeputies = false;
    // Both titles and the number of deputies are read now and not taken from the bubble, since
    // they may have changed while the dialog was open.
    if (!MayChangeTitle(team->GetTeamTitle(me), team->GetTeamTitle(receiverId), teamTitle, team->GetTitleCount(kDeputy),
                        tooManyDeputies)) {
        // Only a full set of deputies is explained to the player; the other refusals end without a
        // message.
        if (tooManyDeputies)
            TipsMgr::Inst()->Create("MaxCoCaptainTip", engine::Color::Red());
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:ChangeTeamMemberTitle",
                                     {engine::Value(receiverId), engine::Value(teamTitle)}),
        [](const Zarn::JsonRPCResult&) {});
}

void TeamBubble::KickoutPlayer(std::int32_t receiverId, const std::string&) {
    const auto team = PopPage_Team::OwnTeam();
    // Asks the team record itself instead of the bubble's kickout flag, which dates from SetUp.
    if (!Zarn::UserProfile::Inst().InTeam() || !team->CanKickout(Zarn::UserProfile::Inst().id())) {
        engine::Log::Warning("no right to expel");
        return;
    }
    Zarn::AsyncRPCExtensions::OnRequestSuccess(
        Zarn::Client::BlockedRequest("TeamLogic:KickoutTeamPlayer", {engine::Value(receiverId)}),
        [](const Zarn::JsonRPCResult&) {});
}

} // namespace ZarnGUI
