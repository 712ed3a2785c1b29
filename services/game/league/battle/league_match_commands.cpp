// The champions cup's realtime commands. A qualifying challenge is a match group of the group hall
// in mode 101: created and started only by the cup's own commands, and started only while the
// player may challenge (a window open, the day's losses not used up; else refused with the
// league's own code), so that a refused start leaves nothing matching. The hall matches it with another challenger or,
// when none waits, with a computer pilot; the battle's result is counted by the pay of the room (LeagueCalls).
//
// The group and finals series are the bracket's records (LeagueBracket): a subscription answers
// them as the client's battle records, "GetCLBGroup" answers the player's running one.
#include "services/game/game_call.h"
#include "services/game/league/league_bracket.h"
#include "services/game/league/league_calls.h"
#include "services/game/league/league_store.h"
#include "services/realtime/group_hall.h"
#include "services/realtime/presence_board.h"
#include "services/realtime/realtime_commands.h"
#include "services/realtime/realtime_service.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"

namespace Zarn::Services {
namespace {

/// The realtime group results the client knows.
constexpr std::int32_t kOk = GroupHall::kOk;
constexpr std::int32_t kGroupNotExist = GroupHall::kGroupNotExist;
constexpr std::int32_t kNoPermission = GroupHall::kNoPermission;
constexpr std::int32_t kNotInGroup = GroupHall::kNotInGroup;
constexpr std::int32_t kBadArguments = GroupHall::kInputParamIncorrect;

engine::Value DictValue(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

void Answer(RealtimeCommand& command, std::int32_t code, const char* refusal = "champions cup command refused") {
    command.reply.Set("code", code);
    if (code != kOk) {
        command.reply.Remove("group");
        command.reply.Set("msg", refusal);
    }
}

std::optional<std::int64_t> PlayerOf(const RealtimeCommand& command) {
    const auto id = PresenceBoard::PlayerIdOf(command.clientId);
    return id ? std::optional<std::int64_t>(*id) : std::nullopt;
}

/// Why the player may not challenge now, by the same rule as the qualifying result is counted:
/// the league's own code, which the client words.
std::optional<GameFailure> ChallengeRefusal(ServerContext& server, std::int64_t playerId) {
    LeagueStore store(server.Database());
    try {
        LeagueCalls::RequireChallenge(server, store, playerId);
    } catch (const GameFailure& failure) {
        return failure;
    }
    return std::nullopt;
}

void CreateGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Create(command.clientId, command.message, false, command.reply, true));
}

void JoinOrCreateGroup(RealtimeCommand& command) {
    Answer(command, command.service.Groups().Create(command.clientId, command.message, true, command.reply, true));
}

void StartMatch(RealtimeCommand& command) {
    const auto player = PlayerOf(command);
    if (!player) {
        Answer(command, kNoPermission);
        return;
    }
    if (const auto refusal = ChallengeRefusal(command.server, *player)) {
        Answer(command, refusal->code, refusal->message.c_str());
        return;
    }
    Answer(command, command.service.Groups().StartMatch(command.clientId, command.reply, true));
}

void ReadyToStart(RealtimeCommand& command) {
    Answer(command, command.service.Groups().ReadyToStart(command.clientId, command.message));
}

void UpdateActorProperty(RealtimeCommand& command) {
    Answer(command, command.service.Groups().UpdateActor(command.clientId, command.message, command.reply));
}

void LeaveGroup(RealtimeCommand& command) {
    const std::int32_t code = command.service.Groups().Leave(command.clientId);
    // Leaving no match group is leaving what is not there: the client then clears its own.
    Answer(command, code == kNotInGroup ? kGroupNotExist : code, code == kNotInGroup ? "GroupNotExist" : "");
}

// The bracket's records -------------------------------------------------------------------------

std::string Text(const engine::ValueDict& profile, const char* key) {
    const engine::Value* value = profile.Find(key);
    return value != nullptr && value->Is<std::string>() ? value->Get<std::string>() : std::string();
}

engine::ValueDict ProfileOf(ServerContext& server, std::int64_t playerId) {
    const auto text = server.Database().Text("SELECT profile FROM players WHERE player_id = ?1", {playerId});
    const auto parsed = text ? engine::Json::TryParse(*text) : std::nullopt;
    const auto profile = parsed ? parsed->AsDict() : nullptr;
    return profile ? *profile : engine::ValueDict();
}

engine::ValueDict Describe(ServerContext& server, const LeagueRecord& round) {
    engine::ValueDict dict;
    dict.Set("id", round.Id());
    dict.Set("bId", round.battleId);
    dict.Set("group", round.groupId);
    dict.Set("stg", round.stage);
    dict.Set("gm", round.gameMode);
    dict.Set("state", round.state);
    const auto side = [&](const char* prefix, std::int64_t player, const std::string& plane) {
        const engine::ValueDict profile = player != 0 ? ProfileOf(server, player) : engine::ValueDict();
        const std::string p = prefix;
        dict.Set(p + "Id", static_cast<std::int32_t>(player));
        dict.Set(p + "Nm", Text(profile, "UserAlias"));
        dict.Set(p + "Av", Text(profile, "Avatar"));
        if (round.Finished())
            dict.Set(p + "Pl", plane);
    };
    side("a", round.attacker, round.attackerPlane);
    side("d", round.defender, round.defenderPlane);
    dict.Set("gW", static_cast<std::int32_t>(round.winner));
    dict.Set("rs", static_cast<std::int32_t>(round.riser));
    dict.Set("btm", round.battleTime);
    dict.Set("aps", DictValue({}));
    return dict;
}

void SubscribeGroups(RealtimeCommand& command) {
    ServerContext& server = command.server;
    LeagueStore store(server.Database());
    engine::ValueList groups;
    {
        engine::Transaction transaction(server.Database().Db());
        const LeagueSeason season = LeagueCalls::CatchUp(server, store);
        for (const LeagueRecord& round : store.Records(season.id))
            groups.Add(DictValue(Describe(server, round)));
        transaction.Commit();
    }
    command.reply.Set("groups", engine::Value(std::make_shared<engine::ValueList>(std::move(groups))));
    Answer(command, kOk);
}

void UnsubscribeGroups(RealtimeCommand& command) {
    Answer(command, kOk);
}

/// The series are flown by the bracket at their hour; a player's own battle has no room to join
/// here, so a join is answered with the record as it stands when it is his, and refused otherwise.
void JoinGroup(RealtimeCommand& command) {
    const auto player = PlayerOf(command);
    const engine::Value* gid = command.message.Find("gid");
    if (!player || gid == nullptr || !gid->Is<std::string>()) {
        Answer(command, kBadArguments);
        return;
    }
    ServerContext& server = command.server;
    LeagueStore store(server.Database());
    engine::Transaction transaction(server.Database().Db());
    const LeagueSeason season = LeagueCalls::CatchUp(server, store);
    for (const LeagueRecord& round : store.Records(season.id)) {
        if (round.Id() != gid->Get<std::string>())
            continue;
        if (round.attacker != *player && round.defender != *player) {
            Answer(command, kNoPermission);
            return;
        }
        if (round.Finished()) {
            Answer(command, kGroupNotExist);
            return;
        }
        command.reply.Set("group", DictValue(Describe(server, round)));
        transaction.Commit();
        Answer(command, kOk);
        return;
    }
    Answer(command, kGroupNotExist);
}

void RunningBattle(RealtimeCommand& command) {
    // No cup battle of the bracket keeps a room open past its hour, so none is running to rejoin.
    Answer(command, kOk);
}

const RealtimeCommandEntry kCreateGroup("CreateGroup_CL", &CreateGroup);
const RealtimeCommandEntry kJoinOrCreateGroup("JoinOrCreateGroup_CL", &JoinOrCreateGroup);
const RealtimeCommandEntry kStartMatch("StartMatch_CL", &StartMatch);
const RealtimeCommandEntry kReadyToStart("ReadyToStart_CL", &ReadyToStart);
const RealtimeCommandEntry kUpdateActorProperty("updateActorProperty_CL", &UpdateActorProperty);
const RealtimeCommandEntry kLeaveGroup("LeaveGroup_CL", &LeaveGroup);
const RealtimeCommandEntry kSubscribeGroup("SubscribeGroup_CL", &SubscribeGroups);
const RealtimeCommandEntry kUnSubscribeGroup("UnSubscribeGroup_CL", &UnsubscribeGroups);
const RealtimeCommandEntry kJoinGroup("JoinGroup_CL", &JoinGroup);
const RealtimeCommandEntry kGetCLBGroup("GetCLBGroup", &RunningBattle);

} // namespace
} // namespace Zarn::Services
