// "ChatLogic:SendBattleInviteMsg": a player invites another into the group it is in; the invited
// player hears of it as a "RealtimeMsg" push of type "BattleInvite", which its client shows as the
// invitation bubble.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/realtime/realtime_client_id.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/game/teams/team_store.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"

#include <algorithm>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kNotInThatGroup = -61001;
constexpr std::int32_t kInviteeOffline = -61002;
constexpr std::int32_t kCannotInvite = -61003;
constexpr std::int32_t kNotAnAcquaintance = -61004;

// The invitation page lists friends, team mates and the players of recent battles; those are the
// players one may invite, and no one who has blocked the inviter hears from him.
bool MayInvite(ServerContext& server, FriendGraph& graph, std::int64_t me, std::int64_t other) {
    if (graph.IsBlocked(other, me))
        return false;
    if (graph.IsFriend(me, other))
        return true;
    TeamStore teams(server.Database());
    const auto mine = teams.MemberOf(me);
    const auto theirs = teams.MemberOf(other);
    if (mine && theirs && mine->teamId == theirs->teamId)
        return true;
    const auto recent = graph.RecentMatches(me);
    return std::any_of(recent.begin(), recent.end(),
                       [&](const FriendGraph::Link& link) { return link.playerId == other; });
}

// The arguments in the client's order; the inviter's alias and avatar (7 and 8) and the group's
// modes (3 to 5) are read from the server's own records, so that no one invites in another's
// name or dresses a group up as another kind of battle.
enum Arg : std::size_t { kLobby = 0, kGroupId = 1, kCamp = 5, kInvitee = 8 };

void SendBattleInvite(GameCall& call) {
    const std::string& groupId = call.TextArg(kGroupId);
    const std::int64_t camp = call.IntArg(kCamp);
    const std::int64_t invitee = call.IntArg(kInvitee);
    RealtimeService* realtime = call.Server().Realtime();
    if (realtime == nullptr)
        Fail(kInviteeOffline, "the realtime channel is not running");
    if (invitee <= 0 || invitee > INT32_MAX || camp < 0 || camp > 2)
        Fail(GameCode::kDataError, "SendBattleInviteMsg: bad arguments");

    const PlayerRecord& me = call.Player();
    if (invitee == me.playerId)
        Fail(kCannotInvite, "a player does not invite himself");
    FriendGraph graph(call.Server().Database());
    if (!MayInvite(call.Server(), graph, me.playerId, invitee))
        Fail(kNotAnAcquaintance, "only friends, team mates and recent opponents are invited");
    const auto invitedClient = realtime->Presence().ClientOf(static_cast<std::int32_t>(invitee));
    if (!invitedClient)
        Fail(kInviteeOffline, "the invited player is offline");
    GroupHall::Invitation invitation;
    switch (
        realtime->Groups().Invite(RealtimeClientId::Of(me), groupId, static_cast<std::int32_t>(invitee), invitation)) {
    case GroupHall::kOk:
        break;
    case GroupHall::kNotInGroup:
        Fail(kNotInThatGroup, "the inviter is not in that group");
    default:
        Fail(kCannotInvite, "that player cannot be invited into the group now");
    }

    auto msg = std::make_shared<engine::ValueDict>();
    msg->Set("type", "BattleInvite");
    msg->Set("groupId", groupId);
    msg->Set("gameMode", invitation.gameMode);
    msg->Set("actMode", invitation.actMode);
    msg->Set("friendly", invitation.friendly);
    msg->Set("camp", camp);
    const engine::Value* alias = me.profile.Find("UserAlias");
    const engine::Value* avatar = me.profile.Find("UserAvatar");
    msg->Set("alias", alias != nullptr ? alias->ToString() : std::string());
    msg->Set("avatar", avatar != nullptr ? avatar->ToString() : std::string());
    engine::ValueDict push;
    push.Set("cmd", "RealtimeMsg");
    push.Set("msg", engine::Value(msg));
    if (!realtime->Push(*invitedClient, std::move(push)))
        Fail(kInviteeOffline, "the invited player is offline");
}

const GameMethod kSendBattleInvite("ChatLogic:SendBattleInviteMsg", &SendBattleInvite);

} // namespace
} // namespace Zarn::Services
