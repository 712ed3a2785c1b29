// The champions cup's realtime commands. A qualifying challenge is a match group of the group hall
// in mode 101: created and started only by the cup's own commands, and started only while the
// player may challenge (a window open, the day's losses not used up; else refused with the
// league's own code), so that a refused start leaves nothing matching. The hall matches it with another challenger or,
// when none waits, with a computer pilot; the battle's result is counted by the pay of the room (LeagueCalls).
//
// The group and finals series are the bracket's records (LeagueBracket): a subscription answers
// them as the client's battle records, and every change of them reaches the subscribers as
// "UpdateGroups_CL". A player joins his own round before its hour (the league keeps who joined,
// so that restarts forget nobody); at the hour, with every player of it there, the server opens
// its room (a computer pilot in a league pilot's seat) and sends them in, and the room's outcome
// decides the round. A round nobody joined, or whose player stayed away, the bracket settles: the
// one who did not come forfeits it, once, and the players hear it as "QuickFinish_CL".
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
#include <set>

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

bool LeaveRound(ServerContext& server, const std::string& clientId);

void LeaveGroup(RealtimeCommand& command) {
    if (LeaveRound(command.server, command.clientId)) {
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

/// A series' third round is not settled while its first two leave it open: whether it is flown
/// at all waits on them. That is the time to stake on the series.
constexpr std::int32_t kStateUnsettled = 99;

std::int32_t StateOnWire(ServerContext& server, const LeagueRecord& round) {
    if (round.Round() != 3 || round.state != LeagueBracket::kStateWaiting || round.riser != 0)
        return round.state;
    LeagueStore store(server.Database());
    for (const std::int32_t earlier : {round.battleId - 2, round.battleId - 1}) {
        const auto before = store.Record(round.season, earlier);
        if (!before || !before->Finished())
            return kStateUnsettled;
    }
    return round.state;
}

engine::ValueDict Describe(ServerContext& server, const LeagueRecord& round) {
    engine::ValueDict dict;
    dict.Set("id", round.Id());
    dict.Set("bId", round.battleId);
    dict.Set("group", round.groupId);
    dict.Set("stg", round.stage);
    dict.Set("gm", round.gameMode);
    dict.Set("state", StateOnWire(server, round));
    const auto side = [&](const char* prefix, std::int64_t player, const std::string& plane) {
        const engine::ValueDict profile = player != 0 ? ProfileOf(server, player) : engine::ValueDict();
        const std::string p = prefix;
        dict.Set(p + "Id", static_cast<std::int32_t>(player));
        dict.Set(p + "Nm", Text(profile, "UserAlias"));
        dict.Set(p + "Av", Text(profile, "UserAvatar"));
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

engine::ValueDict DescribeJoined(ServerContext& server, const LeagueRecord& round);

/// The clients that subscribed to the records, and each record as they were last told it, so
/// that a change (a room opened, a round decided, a series settled by the clock) reaches them as
/// "UpdateGroups_CL" with just the records that changed.
struct Subscription {
    std::set<std::string> clients;
    std::int32_t season = 0;
    std::map<std::string, std::string> told;
};

Subscription& Subscribers() {
    static Subscription subscription;
    return subscription;
}

void SubscribeGroups(RealtimeCommand& command) {
    ServerContext& server = command.server;
    LeagueStore store(server.Database());
    engine::ValueList groups;
    Subscription& subscription = Subscribers();
    {
        engine::Transaction transaction(server.Database().Db());
        const LeagueSeason season = LeagueCalls::CatchUp(server, store);
        if (subscription.season != season.id)
            subscription.told.clear();
        subscription.season = season.id;
        for (const LeagueRecord& round : store.Records(season.id)) {
            engine::Value described = DictValue(DescribeJoined(server, round));
            subscription.told[round.Id()] = engine::Json::Write(described);
            groups.Add(std::move(described));
        }
        transaction.Commit();
    }
    subscription.clients.insert(command.clientId);
    command.reply.Set("groups", engine::Value(std::make_shared<engine::ValueList>(std::move(groups))));
    Answer(command, kOk);
}

void UnsubscribeGroups(RealtimeCommand& command) {
    Subscribers().clients.erase(command.clientId);
    Answer(command, kOk);
}

/// Once a second: the season brought up to the clock, and the records that changed since the
/// subscribers were last told them pushed to every one of them.
void PublishRecords(ServerContext& server) {
    Subscription& subscription = Subscribers();
    if (subscription.clients.empty())
        return;
    LeagueStore store(server.Database());
    auto changed = std::make_shared<engine::ValueDict>();
    {
        engine::Transaction transaction(server.Database().Db());
        const LeagueSeason season = LeagueCalls::CatchUp(server, store);
        if (subscription.season != season.id) {
            // A new season's records replace the old ones: the old ids go.
            for (const auto& [id, text] : subscription.told)
                changed->Set(id, engine::Value());
            subscription.told.clear();
            subscription.season = season.id;
        }
        for (const LeagueRecord& round : store.Records(season.id)) {
            engine::Value described = DictValue(DescribeJoined(server, round));
            std::string text = engine::Json::Write(described);
            std::string& told = subscription.told[round.Id()];
            if (told == text)
                continue;
            told = std::move(text);
            changed->Set(round.Id(), std::move(described));
        }
        transaction.Commit();
    }
    if (changed->Count() == 0)
        return;
    for (auto it = subscription.clients.begin(); it != subscription.clients.end();) {
        engine::ValueDict push;
        push.Set("cmd", "UpdateGroups_CL");
        push.Set("groups", engine::Value(changed));
        // A client that is gone subscribes again at its next login.
        it = server.PushToClient(*it, std::move(push)) ? std::next(it) : subscription.clients.erase(it);
    }
}

constexpr std::int32_t kStateInBattle = 6;
constexpr std::int32_t kRedCamp = 1;
constexpr std::int32_t kBlueCamp = 2;

std::shared_ptr<engine::ValueDict> ActorOf(const LeagueJoinedRound::Member& member) {
    const auto parsed = engine::Json::TryParse(member.actor);
    const auto actor = parsed ? parsed->AsDict() : nullptr;
    return actor ? actor : std::make_shared<engine::ValueDict>();
}

std::optional<LeagueJoinedRound> JoinedOf(LeagueStore& store, const LeagueRecord& round) {
    for (LeagueJoinedRound& joined : store.JoinedRounds())
        if (joined.season == round.season && joined.battleId == round.battleId)
            return std::move(joined);
    return std::nullopt;
}

engine::ValueDict DescribeJoined(ServerContext& server, const LeagueRecord& round) {
    engine::ValueDict dict = Describe(server, round);
    engine::ValueDict aps;
    LeagueStore store(server.Database());
    if (const auto joined = JoinedOf(store, round))
        for (const LeagueJoinedRound::Member& member : joined->members)
            aps.Set(member.clientId, engine::Value(ActorOf(member)));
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
        store.Join(season.id, round.battleId, command.clientId, *player, engine::Json::Write(*actor));
        transaction.Commit();
        command.reply.Set("group", DictValue(DescribeJoined(server, round)));
        Answer(command, kOk);
        return;
    }
    transaction.Commit();
    Answer(command, kGroupNotExist);
}

bool LeaveRound(ServerContext& server, const std::string& clientId) {
    LeagueStore store(server.Database());
    return store.LeaveUnstarted(clientId);
}

void RunningBattle(RealtimeCommand& command) {
    LeagueStore store(command.server.Database());
    for (const LeagueJoinedRound& joined : store.JoinedRounds()) {
        const bool mine = std::any_of(joined.members.begin(), joined.members.end(),
                                      [&](const auto& member) { return member.clientId == command.clientId; });
        if (joined.room.empty() || !mine)
            continue;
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
void OpenRoom(ServerContext& server, LeagueStore& store, const LeagueJoinedRound& joined, LeagueRecord& round) {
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
        const auto member = std::find_if(joined.members.begin(), joined.members.end(),
                                         [&](const auto& entry) { return entry.playerId == side; });
        if (member == joined.members.end())
            return; // he did not come: the bracket forfeits his round
        engine::ValueDict seat;
        seat.Set("cid", member->clientId);
        seat.Set("camp", camp);
        seat.Set("group", round.Id());
        seat.Set("aps", engine::Value(ActorOf(*member)));
        players.Add(DictValue(std::move(seat)));
        everyone.push_back(member->clientId);
    }
    if (everyone.empty())
        return;
    const std::string room = "cup-" + round.Id() + "-" + std::to_string(server.Clock().NowMs());
    store.SetJoinedRoom(joined.season, joined.battleId, room);
    server.Roster().Admit(room, everyone);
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
    server.Roster().SetRoomData(room, dataText);
    round.state = kStateInBattle;
    store.PutRecord(round);
    for (const std::string& member : everyone) {
        engine::ValueDict push;
        push.Set("cmd", "StartGame");
        push.Set("roomId", room);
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
    LeagueStore store(server.Database());
    const std::vector<LeagueJoinedRound> rounds = store.JoinedRounds();
    if (rounds.empty())
        return;
    const std::int64_t now = server.Clock().NowSeconds();
    engine::Transaction transaction(server.Database().Db());
    for (const LeagueJoinedRound& joined : rounds) {
        auto round = store.Record(joined.season, joined.battleId);
        if (!round || round->Finished()) {
            store.DropJoined(joined.season, joined.battleId);
            continue;
        }
        if (joined.room.empty() && now >= round->battleTime) {
            OpenRoom(server, store, joined, *round);
        } else if (!joined.room.empty() && now > round->battleTime + 2 * LeagueSeason::kRoundWindow) {
            round->state = LeagueBracket::kStateWaiting;
            store.PutRecord(*round);
            store.SetJoinedRoom(joined.season, joined.battleId, "");
        }
    }
    transaction.Commit();
}

/// A round's room decided: camp 1 is the attacker's, 2 the defender's, 0 a draw, which the
/// defender, the better seed, takes. The round keeps the score each side flew.
void RoundDecided(ServerContext& server, const std::string& roomName, std::uint8_t winner,
                  RoomOutcomes::Scores scores) {
    LeagueStore store(server.Database());
    engine::Transaction transaction(server.Database().Db());
    for (const LeagueJoinedRound& joined : store.JoinedRounds()) {
        if (joined.room != roomName)
            continue;
        if (auto round = store.Record(joined.season, joined.battleId); round && !round->Finished()) {
            round->state = LeagueBracket::kStateFinished;
            round->winner = winner == kRedCamp ? round->attacker : round->defender;
            round->attackerScore = scores.red;
            round->defenderScore = scores.blue;
            for (const LeagueJoinedRound::Member& member : joined.members) {
                const auto actor = ActorOf(member);
                const engine::Value* plane = actor->Find("149");
                const std::string code = plane != nullptr && plane->Is<std::string>() ? plane->Get<std::string>() : "";
                (member.playerId == round->attacker ? round->attackerPlane : round->defenderPlane) = code;
            }
            LeagueBracket bracket(server, store);
            if (bracket.IsPilot(round->attacker))
                round->attackerPlane = "C01";
            if (bracket.IsPilot(round->defender))
                round->defenderPlane = "C01";
            store.PutRecord(*round);
        }
        store.DropJoined(joined.season, joined.battleId);
        break;
    }
    transaction.Commit();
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
const RealtimeTickEntry kPublish(&PublishRecords);
const RoomOutcomeEntry kGroupOutcome(LeagueBracket::kGroupMode, &RoundDecided);
const RoomOutcomeEntry kFinalsOutcome(LeagueBracket::kFinalsMode, &RoundDecided);

} // namespace
} // namespace Zarn::Services
