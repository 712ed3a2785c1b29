// The realtime channel's team commands. A client sends "joinTeam" {"host", "tid"} when its player
// is in a team and "leftTeam" {"host"} when he is no more; the link then follows that team and
// hears its "SyncTeam" pushes. Only a member follows his own team, and only from the link of his
// own client id on his own host.
#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_store.h"
#include "services/realtime/realtime_commands.h"
#include "services/server_context.h"

namespace Zarn::Services {
namespace {

constexpr std::int32_t kBadArguments = 400;
constexpr std::int32_t kNotYours = 403;

void Refuse(RealtimeCommand& command, std::int32_t code, const std::string& why) {
    command.reply.Set("code", code);
    command.reply.Set("msg", why);
}

/// The caller's player, when the command's host is the one his client id was made with.
std::optional<std::int64_t> Caller(RealtimeCommand& command) {
    const auto player = ChatLinks::PlayerOf(command.clientId);
    const engine::Value* host = command.message.Find("host");
    if (!player || host == nullptr || !host->Is<std::string>()) {
        Refuse(command, kBadArguments, "no player or host");
        return std::nullopt;
    }
    if (ChatLinks::ClientOf(command.server, *player) != command.clientId ||
        command.clientId.find("_" + host->Get<std::string>() + "_") == std::string::npos) {
        Refuse(command, kNotYours, "not the player's host");
        return std::nullopt;
    }
    return player;
}

void JoinTeam(RealtimeCommand& command) {
    const auto player = Caller(command);
    if (!player)
        return;
    const engine::Value* tid = command.message.Find("tid");
    if (tid == nullptr || !tid->IsInteger())
        return Refuse(command, kBadArguments, "tid is not a team id");
    TeamStore store(command.server.Database());
    const auto member = store.MemberOf(*player);
    if (!member || member->teamId != tid->ToInt64())
        return Refuse(command, kNotYours, "not the player's team");
    store.Follow(command.clientId, *player, member->teamId);
}

void LeftTeam(RealtimeCommand& command) {
    if (Caller(command))
        TeamStore(command.server.Database()).Unfollow(command.clientId);
}

const RealtimeCommandEntry kJoinTeam("joinTeam", &JoinTeam);
const RealtimeCommandEntry kLeftTeam("leftTeam", &LeftTeam);

} // namespace
} // namespace Zarn::Services
