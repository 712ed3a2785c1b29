// The chat's game-server methods. Every message is stored first and then told over the realtime
// channel to everyone who reads it, the sender included, so that both servers share one state:
// world messages as "ChatRoomMsg" to the links in the room, conversation messages as "syncMsg"
// to each member, who then syncs the conversation. A banned player sends nothing; world chat
// keeps the client's own interval between two messages of a player; reports from enough
// different players ban a player for a while and tell him so with "ForbiddenChat". A report
// counts only from a pilot who has played up to world chat's level and has met the reported
// player (read a message of his, flown a battle with him, or shares his team), once per
// reporter: throwaway accounts cost a request each and would silence anyone otherwise.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/login_steps.h"
#include "services/game/player_exp.h"
#include "services/game/social/chat/chat_body.h"
#include "services/game/social/chat/chat_friends.h"
#include "services/game/social/chat/chat_links.h"
#include "services/game/social/chat/chat_sender.h"
#include "services/game/social/chat/chat_store.h"
#include "services/game/social/friends/friend_graph.h"
#include "services/game/social/profile/public_facts.h"
#include "services/game/teams/team_calls.h"
#include "services/game/teams/team_store.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/rpc_code.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::int32_t kTooFast = -51101;
constexpr std::int32_t kBanned = -51102;
constexpr std::int32_t kNotYourConversation = -51103;
constexpr std::int32_t kFriendsOnly = -51105;
constexpr std::int32_t kNoSuchPlayer = -51106;
constexpr std::int32_t kNotInTeam = -51108;
constexpr std::int32_t kAlreadyReported = RPCCode::AlreadyReportUser;

/// Reports from this many players within a day ban a player from chat for an hour.
constexpr int kReportsForBan = 3;
constexpr std::int64_t kReportWindowSeconds = 24 * 3600;
constexpr std::int64_t kReportBanSeconds = 3600;

std::string Alias(PlayerRecord& player) {
    const engine::Value* alias = player.profile.Find("UserAlias");
    return alias != nullptr ? alias->ToString() : std::string();
}

/// The body with the sender's name, avatar, VIP flag, privilege and team as the server knows them.
std::string SenderStamped(GameCall& call, const std::string& body) {
    return ChatSender::Stamped(body, PublicFacts::Of(call.Server(), call.Player()));
}

void RefuseBanned(GameCall& call, ChatStore& store) {
    const std::int64_t until = store.BannedUntil(call.Player().playerId);
    if (until > call.Server().Clock().NowSeconds())
        Fail(kBanned, "chat is banned until " + std::to_string(until));
}

engine::ValueDict SyncPush(std::int32_t convId) {
    engine::ValueDict push;
    push.Set("cmd", "syncMsg");
    push.Set("convId", convId);
    return push;
}

/// Stores a conversation message and tells every member, the sender among them.
void Post(GameCall& call, ChatStore& store, std::int32_t convId, const std::string& posted) {
    PlayerRecord& me = call.Player();
    const std::string body = SenderStamped(call, ChatBody::Checked(posted, Alias(me)));
    store.Append(convId, me.playerId, body, call.Server().Clock().NowSeconds());
    for (std::int64_t member : ChatMembers::Of(call.Server(), convId))
        ChatLinks::PushToPlayer(call.Server(), member, SyncPush(convId));
}

void SendWorldMsg(GameCall& call) {
    ServerContext& server = call.Server();
    ChatStore store(server.Database());
    PlayerRecord& me = call.Player();
    RefuseBanned(call, store);
    const std::int32_t level = CfgDataCollection::GetMiscCfgData()->WorldChatLev();
    if (PlayerExp::Level(me) < level)
        Fail(GameCode::kFuncUnlock, "world chat opens at level " + std::to_string(level));
    const std::string body = SenderStamped(call, ChatBody::Checked(call.TextArg(0), Alias(me)));
    const std::int64_t now = server.Clock().NowMs();
    const auto interval =
        static_cast<std::int64_t>(std::lround(CfgDataCollection::GetAppCfgData()->GlobalChatInterval() * 1000.0));
    const std::int64_t last = store.LastWorldSendMs(me.playerId);
    if (last > 0 && now - last < interval)
        Fail(kTooFast, "a world message too soon after the last one");
    store.SetLastWorldSend(me.playerId, now);
    const ChatEntry entry = store.AppendRoom(kWorldChatRoom, me.playerId, body, now);
    auto msg = std::make_shared<engine::ValueDict>();
    msg->Set("msgId", entry.id);
    msg->Set("data", entry.data);
    msg->Set("from", entry.from);
    msg->Set("timestamp", entry.timestamp);
    for (const std::string& clientId : store.RoomMembers(kWorldChatRoom)) {
        engine::ValueDict push;
        push.Set("cmd", "ChatRoomMsg");
        push.Set("msg", engine::Value(msg));
        // A link that is gone has left the room; it joins again when it logs in.
        if (!ChatLinks::Push(server, clientId, std::move(push)))
            store.LeaveRoom(kWorldChatRoom, clientId);
    }
}

void SendFriendMsg(GameCall& call) {
    ChatStore store(call.Server().Database());
    RefuseBanned(call, store);
    const std::int64_t convId = call.IntArg(1);
    const std::int64_t me = call.Player().playerId;
    const auto pair = convId > 0 && convId <= INT32_MAX
                          ? ChatMembers::FriendPair(call.Server(), static_cast<std::int32_t>(convId))
                          : std::vector<std::int64_t>();
    if (std::find(pair.begin(), pair.end(), me) == pair.end())
        Fail(kNotYourConversation, "not the caller's friend conversation");
    const std::int64_t other = pair.front() == me ? pair.back() : pair.front();
    if (!ChatMembers::AreFriends(call.Server(), me, other))
        Fail(kFriendsOnly, "the other is no friend of the caller");
    Post(call, store, static_cast<std::int32_t>(convId), call.TextArg(0));
}

void SendTeamMsg(GameCall& call) {
    ChatStore store(call.Server().Database());
    RefuseBanned(call, store);
    TeamStore teams(call.Server().Database());
    const auto mine = TeamCalls::FindMine(call, teams);
    if (!mine)
        Fail(kNotInTeam, "the caller is in no team");
    const std::int32_t convId = store.TeamConversation(mine->team.id, call.Server().Clock().NowSeconds());
    if (call.ArgCount() > 1 && call.IntArg(1) != convId)
        Fail(kNotYourConversation, "not the caller's team conversation");
    Post(call, store, convId, call.TextArg(0));
}

/// Whether the reporter has come across the reported player: a message of his in a chat the
/// reporter reads (the world room lately, or a conversation of both), a battle they flew
/// together lately, or the team they are both in.
bool HaveMet(GameCall& call, ChatStore& store, std::int64_t reporter, std::int64_t reported) {
    ServerContext& server = call.Server();
    const std::int64_t sinceMs = (server.Clock().NowSeconds() - kReportWindowSeconds) * 1000;
    if (store.SaidInRoom(kWorldChatRoom, reported, sinceMs))
        return true;
    for (const std::int32_t conv : store.ConversationsOf(reported))
        if (ChatMembers::IsMember(server, conv, reporter))
            return true;
    for (const FriendGraph::Link& met : FriendGraph(server.Database()).RecentMatches(reporter))
        if (met.playerId == reported)
            return true;
    TeamStore teams(server.Database());
    const auto mine = teams.MemberOf(reporter);
    const auto theirs = mine ? teams.MemberOf(reported) : std::nullopt;
    return theirs && theirs->teamId == mine->teamId;
}

/// A report weighs only when it comes from someone who has played and has met the player.
bool ReportCounts(GameCall& call, ChatStore& store, std::int64_t reported) {
    return PlayerExp::Level(call.Player()) >= CfgDataCollection::GetMiscCfgData()->WorldChatLev() &&
           HaveMet(call, store, call.Player().playerId, reported);
}

void ReportUser(GameCall& call) {
    ServerContext& server = call.Server();
    ChatStore store(server.Database());
    const std::int64_t reported = call.IntArg(0);
    const std::int64_t me = call.Player().playerId;
    if (call.ArgCount() > 1 && call.IntArg(1) != me)
        Fail(GameCode::kForbidden, "a report in another player's name");
    if (reported == me)
        Fail(GameCode::kForbidden, "a report of oneself");
    if (!ChatLinks::ClientOf(server, reported))
        Fail(kNoSuchPlayer, "no such player");
    const std::int64_t now = server.Clock().NowSeconds();
    // A report that does not count is thanked all the same, so that it tells nobody the rule,
    // and kept nowhere: it neither bans nor uses up the reporter's one report.
    if (!ReportCounts(call, store, reported))
        return;
    if (!store.Report(me, reported, now))
        Fail(kAlreadyReported, "reported already");
    if (store.ReportersSince(reported, now - kReportWindowSeconds) < kReportsForBan ||
        store.BannedUntil(reported) > now)
        return;
    const std::int64_t until = now + kReportBanSeconds;
    store.Ban(reported, until);
    engine::ValueDict push;
    push.Set("cmd", "ForbiddenChat");
    push.Set("time", until);
    ChatLinks::PushToPlayer(server, reported, std::move(push));
}

/// A banned player learns the end of his ban with his login.
void TellTheBan(GameCall& call) {
    const std::int64_t until = ChatStore(call.Server().Database()).BannedUntil(call.Player().playerId);
    if (until > 0)
        call.Reply().Set("FBT", until);
}

const GameMethod kSendWorldMsg("ChatLogic:SendWorldMsg", &SendWorldMsg);
const GameMethod kSendFriendMsg("ChatLogic:SendFriendMsg", &SendFriendMsg);
const GameMethod kSendTeamMsg("ChatLogic:SendTeamMsg", &SendTeamMsg);
const GameMethod kReportUser("ChatLogic:ReportUser", &ReportUser);
const LoginStep kTellTheBan(50, &TellTheBan);

} // namespace
} // namespace Zarn::Services
