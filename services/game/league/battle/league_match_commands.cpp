// The champions cup's realtime commands. A qualifying challenge is a match group of the group hall
// in mode 101: created and started only by the cup's own commands, and started only while the
// player may challenge (a window open, the day's losses not used up; else refused with the
// league's own code), so that a refused start leaves nothing matching. The hall matches it with another challenger or,
// when none waits, with a computer pilot; the battle's result is counted by the pay of the room (LeagueCalls).
//
// The group and finals series are the bracket's records (LeagueBracket): a subscription answers
// them as the client's battle records. A player joins his own round before its hour; at the hour,
// with every player of it there, the server opens its room (a computer pilot in a league pilot's
// seat) and sends them in, and the room's outcome decides the round. A round nobody joined, or
// whose player stayed away, the bracket settles: the one who did not come forfeits it, once.
// "GetCLBGroup" answers the player's round while its room runs.
#include "services/game/game_call.h"
#include "services/game/league/league_bracket.h"
#include "services/game/league/league_calls.h"
#include "services/game/league/league_store.h"
#include "services/realtime/group_hall.h"
#include "services/realtime/presence_board.h"
#include "services/realtime/realtime_commands.h"
#include "services/realtime/realtime_service.h"
#include "services/relay/plugin/room_outcomes.h"
#include "services/relay/relay_roster.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"

#include <algorithm>
#include <map>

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

bool LeaveRound(const std::string& clientId);

void LeaveGroup(RealtimeCommand& command) {
    if (LeaveRound(command.clientId)) {
        Answer(command, kOk);
        return;
    }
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

/// The players who joined a scheduled round, by record id, and the room it is flown in once its
/// hour came with every player of it there. Held on the server's thread; a restart forgets it, and
/// the bracket then settles the round as if nobody had come.
struct JoinedRound {
    std::int32_t season = 0;
    std::int32_t battleId = 0;
    std::map<std::string, engine::ValueDict> members;
    std::string room;
};

std::map<std::string, JoinedRound>& Joined() {
    static std::map<std::string, JoinedRound> joined;
    return joined;
}

constexpr std::int32_t kStateInBattle = 6;
constexpr std::int32_t kRedCamp = 1;
constexpr std::int32_t kBlueCamp = 2;

engine::ValueDict DescribeJoined(ServerContext& server, const LeagueRecord& round) {
    engine::ValueDict dict = Describe(server, round);
    engine::ValueDict aps;
    if (const auto found = Joined().find(round.Id()); found != Joined().end())
        for (const auto& [client, actor] : found->second.members)
            aps.Set(client, DictValue(actor));
    dict.Set("aps", DictValue(std::move(aps)));
    return dict;
}

/// A round of the player's own that is still to be flown: joined until its hour, then flown in a
/// room with the other player, or with a computer pilot for one of the league's own pilots.
void JoinGroup(RealtimeCommand& command) {
    const auto player = PlayerOf(command);
    const engine::Value* gid = command.message.Find("gid");
    const engine::Value* actor = command.message.Find("actorProperty");
    if (!player || gid == nullptr || !gid->Is<std::string>() || actor == nullptr || !actor->AsDict()) {
        Answer(command, kBadArguments);
        return;
    }
    ServerContext& server = command.server;
    LeagueStore store(server.Database());
    engine::Transaction transaction(server.Database().Db());
    const LeagueSeason season = LeagueCalls::CatchUp(server, store);
    transaction.Commit();
    for (const LeagueRecord& round : store.Records(season.id)) {
        if (round.Id() != gid->Get<std::string>())
            continue;
        if (round.attacker != *player && round.defender != *player) {
            Answer(command, kNoPermission);
            return;
        }
        if (round.state != LeagueBracket::kStateWaiting) {
            Answer(command, kGroupNotExist);
            return;
        }
        JoinedRound& joined = Joined()[round.Id()];
        joined.season = season.id;
        joined.battleId = round.battleId;
        joined.members[command.clientId] = *actor->AsDict();
        command.reply.Set("group", DictValue(DescribeJoined(server, round)));
        Answer(command, kOk);
        return;
    }
    Answer(command, kGroupNotExist);
}

bool LeaveRound(const std::string& clientId) {
    for (auto& [id, joined] : Joined())
        if (joined.room.empty() && joined.members.erase(clientId) > 0)
            return true;
    return false;
}

void RunningBattle(RealtimeCommand& command) {
    for (const auto& [id, joined] : Joined()) {
        if (joined.room.empty() || !joined.members.contains(command.clientId))
            continue;
        LeagueStore store(command.server.Database());
        if (const auto round = store.Record(joined.season, joined.battleId)) {
            engine::ValueDict group = DescribeJoined(command.server, *round);
            group.Set("relayServer", command.server.RelayHost());
            group.Set("roomId", joined.room);
            if (const auto data = command.server.Roster().RoomData(joined.room))
                group.Set("roomData", *data);
            command.reply.Set("group", DictValue(std::move(group)));
        }
        break;
    }
    Answer(command, kOk);
}

/// Opens the room of a round whose hour has come with both of its players there (or its one
/// player, against a computer pilot in the seat of a league pilot), and sends them into it.
void OpenRoom(ServerContext& server, LeagueStore& store, JoinedRound& joined, LeagueRecord& round) {
    LeagueBracket bracket(server, store);
    std::vector<std::string> everyone;
    engine::ValueList players;
    std::int32_t redBots = 0;
    std::int32_t blueBots = 0;
    for (const auto& [side, camp] : {std::pair{round.attacker, kRedCamp}, std::pair{round.defender, kBlueCamp}}) {
        if (bracket.IsPilot(side)) {
            (camp == kRedCamp ? redBots : blueBots) = 1;
            continue;
        }
        const auto member = std::find_if(joined.members.begin(), joined.members.end(), [&](const auto& entry) {
            return PresenceBoard::PlayerIdOf(entry.first) ==
                   std::optional<std::int32_t>(static_cast<std::int32_t>(side));
        });
        if (member == joined.members.end())
            return; // he did not come: the bracket forfeits his round
        engine::ValueDict seat;
        seat.Set("cid", member->first);
        seat.Set("camp", camp);
        seat.Set("group", round.Id());
        seat.Set("aps", DictValue(member->second));
        players.Add(DictValue(std::move(seat)));
        everyone.push_back(member->first);
    }
    if (everyone.empty())
        return;
    joined.room = "cup-" + round.Id() + "-" + std::to_string(server.Clock().NowMs());
    server.Roster().Admit(joined.room, everyone);
    engine::ValueDict bots;
    bots.Set("1", redBots);
    bots.Set("2", blueBots);
    engine::ValueDict data;
    data.Set("gameMode", round.gameMode);
    data.Set("actMode", 0);
    data.Set("stage", 0);
    data.Set("seats", 1);
    data.Set("master", everyone.front());
    data.Set("players", engine::Value(std::make_shared<engine::ValueList>(std::move(players))));
    data.Set("bots", DictValue(std::move(bots)));
    data.Set("rematch", false);
    data.Set("friendly", false);
    const std::string dataText = engine::Json::Write(DictValue(std::move(data)));
    server.Roster().SetRoomData(joined.room, dataText);
    round.state = kStateInBattle;
    store.PutRecord(round);
    for (const std::string& member : everyone) {
        engine::ValueDict push;
        push.Set("cmd", "StartGame");
        push.Set("roomId", joined.room);
        push.Set("data", dataText);
        push.Set("server", server.RelayHost());
        push.Set("expireAt", server.Clock().NowSeconds() + GroupHall::RoomLifetimeSeconds);
        push.Set("groupId", round.Id());
        push.Set("encrypt", false);
        server.PushToClient(member, std::move(push));
    }
}

/// Once a second: the joined rounds whose hour has come go into their rooms; a room that never
/// told its outcome gives its round back to the bracket, which settles it.
void TickRounds(ServerContext& server) {
    if (Joined().empty())
        return;
    LeagueStore store(server.Database());
    const std::int64_t now = server.Clock().NowSeconds();
    engine::Transaction transaction(server.Database().Db());
    for (auto it = Joined().begin(); it != Joined().end();) {
        JoinedRound& joined = it->second;
        auto round = store.Record(joined.season, joined.battleId);
        if (!round || round->Finished()) {
            it = Joined().erase(it);
            continue;
        }
        if (joined.room.empty() && now >= round->battleTime)
            OpenRoom(server, store, joined, *round);
        else if (!joined.room.empty() && now > round->battleTime + 2 * LeagueSeason::kRoundWindow) {
            round->state = LeagueBracket::kStateWaiting;
            store.PutRecord(*round);
            it = Joined().erase(it);
            continue;
        }
        ++it;
    }
    transaction.Commit();
}

/// A round's room decided: camp 1 is the attacker's, 2 the defender's, 0 a draw, which the
/// defender, the better seed, takes.
void RoundDecided(ServerContext& server, const std::string& roomName, std::uint8_t winner) {
    const auto found = std::find_if(Joined().begin(), Joined().end(),
                                    [&](const auto& entry) { return entry.second.room == roomName; });
    if (found == Joined().end())
        return;
    LeagueStore store(server.Database());
    engine::Transaction transaction(server.Database().Db());
    if (auto round = store.Record(found->second.season, found->second.battleId); round && !round->Finished()) {
        round->state = LeagueBracket::kStateFinished;
        round->winner = winner == kRedCamp ? round->attacker : round->defender;
        for (const auto& [client, actor] : found->second.members) {
            const engine::Value* plane = actor.Find("149");
            const std::string code = plane != nullptr && plane->Is<std::string>() ? plane->Get<std::string>() : "";
            const auto id = PresenceBoard::PlayerIdOf(client);
            (id && *id == round->attacker ? round->attackerPlane : round->defenderPlane) = code;
        }
        LeagueBracket bracket(server, store);
        if (bracket.IsPilot(round->attacker))
            round->attackerPlane = "C01";
        if (bracket.IsPilot(round->defender))
            round->defenderPlane = "C01";
        store.PutRecord(*round);
    }
    transaction.Commit();
    Joined().erase(found);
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
const RealtimeTickEntry kRounds(&TickRounds);
const RoomOutcomeEntry kGroupOutcome(LeagueBracket::kGroupMode, &RoundDecided);
const RoomOutcomeEntry kFinalsOutcome(LeagueBracket::kFinalsMode, &RoundDecided);

} // namespace
} // namespace Zarn::Services
