/*
 * Keeps the seats, bans and rooms of the battle groups in one process-wide table behind a mutex,
 * while the battles themselves stay in the war's store. A request passes through Identify, which
 * turns a client id into a player and team, and Open, which turns a group id into an unsettled
 * battle; a seat change in such a battle ends in Changed, which stores the counts and pushes the
 * group. OpenRoom copies the seats into the room's data, RoomDecided carries the result back to
 * the war, and Sweep drops what settled battles leave behind. The mutex is not recursive, and
 * GroupOf, Describe, Changed and Sweep lock it themselves, so release it before calling them.
 */
#include "services/game/world/territory/battle/battle_groups.h"

#include "services/game/social/chat/chat_links.h"
#include "services/game/teams/team_store.h"
#include "services/game/world/territory/territory_calendar.h"
#include "services/game/world/territory/territory_war.h"
#include "services/relay/plugin/room_outcomes.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/number_parse.h"
#include "engine/base/value_list.h"
#include "engine/storage/transaction.h"

#include <map>
#include <mutex>

namespace Zarn::Services {
namespace {

/// The actor property that holds the member's team, which the server writes itself.
constexpr const char* kTeamKey = "69";
/// Actor-property keys are one byte written in decimal.
constexpr std::int32_t kLargestKey = 255;

/// Who sits in each group, and who was removed from it until when, per server by its data folder.
/// Each server keeps to its own thread, but one process may run several servers (tests do, one
/// after another at what may be the same address in memory).
struct Room {
    std::string name;
    std::string data;
    // Region and seq are kept instead of a copy of the battle, so that RoomDecided reads the
    // battle's present state from the store when the result arrives.
    std::int32_t region = 0;
    std::int32_t seq = 0;
};

// The outer key of each map is the server's Key and the next one the group id. Below that, members
// goes from client id to actor properties, and banned from player id to the time the ban ends.
// Hold the lock for every access, reads included, because operator[] inserts missing entries.
struct Seats {
    std::mutex lock;
    std::map<std::string, std::map<std::string, engine::ValueDict>> members;
    std::map<std::string, std::map<std::string, std::map<std::int64_t, std::int64_t>>> banned;
    /// Per server: group id to its battle's room.
    std::map<std::string, std::map<std::string, Room>> rooms;
};

/// The game mode of territory battles, and the camps of its room.
constexpr std::int32_t kTerritoryMode = 51;
// These numbers go into the room data as each player's camp and come back as the winner in
// RoomDecided, so both directions must keep the same values.
constexpr std::int32_t kAttackerCamp = 1;
constexpr std::int32_t kDefenderCamp = 2;

std::string Key(ServerContext& server) {
    return server.Data().Root().string();
}

// Built on first use and kept until the process ends. It lives in memory only: after a restart the
// groups are empty, while the counts saved by Changed remain in the store.
Seats& Shared() {
    static Seats seats;
    return seats;
}

engine::Value DictValue(engine::ValueDict dict) {
    return engine::Value(std::make_shared<engine::ValueDict>(std::move(dict)));
}

// Gives 0 when the member is no dictionary or its team is missing or not an integer. A battle
// without a defender also has 0 there, so compare with the defender only after checking that it is
// above 0.
std::int64_t TeamOf(const engine::Value& member) {
    const auto props = member.AsDict();
    const engine::Value* team = props ? props->Find(kTeamKey) : nullptr;
    return team != nullptr && team->IsInteger() ? team->ToInt64() : 0;
}

/// Actor properties as a client may set them: keys of one byte, and never its team.
std::optional<engine::ValueDict> CleanActor(const engine::ValueDict& args) {
    const engine::Value* given = args.Find("actorProperty");
    const auto map = given != nullptr ? given->AsDict() : nullptr;
    if (!map)
        return std::nullopt;
    // One bad key refuses the whole request, but the team key is merely dropped, so a client that
    // sends its full property set back is still accepted.
    engine::ValueDict clean;
    for (const auto& entry : *map) {
        const auto key = engine::NumberParse::TryParseInt32(entry.key);
        // Writing the number back must give the same text, so "7" passes while "007" and "256" are
        // refused. Otherwise two spellings of one key could stand side by side in the dictionary.
        if (!key || *key < 0 || *key > kLargestKey || std::to_string(*key) != entry.key)
            return std::nullopt;
        if (entry.key != kTeamKey)
            clean.Set(entry.key, entry.value);
    }
    return clean;
}

// Gives nothing both for an absent argument and for one of another type; an empty string counts as
// present.
std::optional<std::string> TextArg(const engine::ValueDict& args, const char* key) {
    const engine::Value* value = args.Find(key);
    return value != nullptr && value->Is<std::string>() ? std::optional(value->Get<std::string>()) : std::nullopt;
}

// Ties the outcomes of rooms of this game mode to RoomDecided; OpenRoom writes the same mode into
// the room data.
const RoomOutcomeEntry kRoomOutcome(kTerritoryMode, &BattleGroups::RoomDecided);

} // namespace

BattleGroups::BattleGroups(TerritoryWar& war) : _war(war), _server(war.Server()) {}

std::string BattleGroups::GroupId(const TerritoryBattle& battle) {
    return std::string(kPrefix) + std::to_string(battle.seq) + "_" + std::to_string(battle.region);
}

// The link is checked in both directions: the client must lead to a player, and that player's
// current client must be this one. A client id that another has since replaced for the same player
// is therefore refused, as is a player without a team.
std::optional<BattleGroups::Caller> BattleGroups::Identify(const std::string& clientId) {
    const auto player = ChatLinks::PlayerOf(clientId);
    if (!player || ChatLinks::ClientOf(_server, *player) != clientId)
        return std::nullopt;
    const auto member = TeamStore(_server.Database()).MemberOf(*player);
    if (!member)
        return std::nullopt;
    return Caller{*player, member->teamId, member->title};
}

// Finds the battle behind a group id sent by a client, or nothing when the id is malformed, of
// another week, unknown or settled. "TerritoryBattle_12_7" is cut at the underscore after the
// prefix into seq 12 and region 7.
std::optional<TerritoryBattle> BattleGroups::Open(const std::string& groupId) {
    if (!groupId.starts_with(kPrefix))
        return std::nullopt;
    const std::string rest = groupId.substr(std::string(kPrefix).size());
    const auto cut = rest.find('_');
    if (cut == std::string::npos)
        return std::nullopt;
    const auto seq = engine::NumberParse::TryParseInt32(rest.substr(0, cut));
    const auto region = engine::NumberParse::TryParseInt32(rest.substr(cut + 1));
    if (!seq || !region || *seq != _war.ThisWeek())
        return std::nullopt;
    auto battle = _war.Store().Battle(*region, *seq);
    // Rebuilding the id from the battle and comparing it admits a single spelling. The id is also
    // the key of the shared maps, so a variant that parsed to the same numbers would open a second
    // set of seats for one battle.
    if (!battle || battle->settled || GroupId(*battle) != groupId)
        return std::nullopt;
    return battle;
}

// Searches the members of all this server's groups, since no index by client is kept. Join relies
// on a client sitting in one group at most, so the first match is the answer.
std::optional<std::string> BattleGroups::GroupOf(const std::string& clientId) {
    std::lock_guard guard(Shared().lock);
    for (const auto& [id, members] : Shared().members[Key(_server)])
        if (members.Contains(clientId))
            return id;
    return std::nullopt;
}

// Builds the dictionary sent to clients from the battle passed in, the team records and the shared
// seats. A team that cannot be found leaves its name and avatar as empty values, with the keys
// still present.
engine::ValueDict BattleGroups::Describe(const TerritoryBattle& battle) {
    TeamStore teams(_server.Database());
    const auto attacker = teams.Find(battle.attacker);
    const auto defender = battle.defender > 0 ? teams.Find(battle.defender) : std::nullopt;
    engine::ValueDict group;
    const std::string id = GroupId(battle);
    group.Set("id", id);
    group.Set("state", _war.Now() >= battle.battleTime ? 1 : 0);
    group.Set("seq", battle.seq);
    group.Set("maxPlayerCount", kSeatsPerSide);
    group.Set("attackerId", battle.attacker);
    group.Set("ATN", attacker ? engine::Value(attacker->name) : engine::Value());
    group.Set("ATV", attacker ? engine::Value(attacker->avatar) : engine::Value());
    group.Set("defenderId", battle.defender);
    group.Set("DTN", defender ? engine::Value(defender->name) : engine::Value());
    group.Set("DTV", defender ? engine::Value(defender->avatar) : engine::Value());
    group.Set("territoryId", battle.region);
    group.Set("battleTime", battle.battleTime);
    // Locked only after the team lookups, and held to the end because the room entry is read
    // through an iterator into the shared map.
    std::lock_guard guard(Shared().lock);
    group.Set("aps", DictValue(Shared().members[Key(_server)][id]));
    const auto& rooms = Shared().rooms[Key(_server)];
    if (const auto room = rooms.find(id); room != rooms.end()) {
        group.Set("relayServer", _server.RelayHost());
        group.Set("roomId", room->second.name);
        group.Set("roomData", room->second.data);
    }
    return group;
}

// Takes the battle by value because it fills in the counts before saving. Call it after the seats
// have changed and with the lock released; it recounts from the seats, so calling it again does no
// harm to the numbers.
void BattleGroups::Changed(TerritoryBattle battle) {
    const std::string id = GroupId(battle);
    std::int32_t attackers = 0;
    std::int32_t defenders = 0;
    {
        std::lock_guard guard(Shared().lock);
        for (const auto& entry : Shared().members[Key(_server)][id]) {
            const std::int64_t team = TeamOf(entry.value);
            attackers += team == battle.attacker ? 1 : 0;
            // The check for a defender above 0 keeps a member whose team reads as 0 from being
            // counted for a side that does not exist.
            defenders += team == battle.defender && battle.defender > 0 ? 1 : 0;
        }
    }
    battle.attackersJoined = attackers;
    battle.defendersJoined = defenders;
    _war.Store().Save(battle);
    // The region's row is touched only while it still refers to this battle's seq. Three defenders
    // and two attackers give 3 * 100 + 2 = 302, which stays readable because a side has at most
    // four seats.
    if (auto record = _war.Record(battle.region); record && record->btSeq == battle.seq) {
        record->bidCnt = defenders * 100 + attackers;
        _war.Save(*record);
    }
    engine::ValueDict push;
    push.Set("cmd", "UpdateGroup_TB");
    push.Set("group", DictValue(Describe(battle)));
    _war.TellTeam(battle.attacker, push);
    _war.TellTeam(battle.defender, push);
}

// Answers with the present state of the groups and records no subscription; later changes reach
// the caller through the pushes that Changed sends to the whole team.
std::int32_t BattleGroups::Subscribe(const std::string& clientId, const engine::ValueDict& args,
                                     engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const engine::Value* cities = args.Find("cityIds");
    const auto list = cities != nullptr ? cities->AsList() : nullptr;
    if (!list)
        return kInputParamIncorrect;
    auto groups = std::make_shared<engine::ValueList>();
    // An entry that is not an integer refuses the whole request, whereas an integer too large for
    // a region number, or a region without a battle this week, is just left out of the answer.
    for (const engine::Value& city : *list) {
        if (!city.IsInteger())
            return kInputParamIncorrect;
        const auto region = city.TryToInt32();
        const auto battle = region ? _war.Store().Battle(*region, _war.ThisWeek()) : std::nullopt;
        // Only the battles the caller's own team fights.
        if (battle && !battle->settled && (battle->attacker == caller->teamId || battle->defender == caller->teamId))
            groups->Add(DictValue(Describe(*battle)));
    }
    reply.Set("groups", engine::Value(groups));
    return kOk;
}

// All refusals come before the first change to the seats. The order also decides which code a
// client sees: for instance, a banned player is told of the ban even when the side is full.
std::int32_t BattleGroups::Join(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const auto groupId = TextArg(args, "gid");
    auto actor = CleanActor(args);
    if (!groupId || !actor)
        return kInputParamIncorrect;
    const auto battle = Open(*groupId);
    if (!battle)
        return kGroupNotExist;
    // With a defender of 0 or less only the attacker's members pass.
    if (caller->teamId != battle->attacker && (battle->defender <= 0 || caller->teamId != battle->defender))
        return kNoPermission;
    if (_war.Now() >= battle->battleTime)
        return kGroupIsMatching;
    {
        std::lock_guard guard(Shared().lock);
        auto& banned = Shared().banned[Key(_server)][*groupId];
        // A ban is looked up by player and not by client id, so it still holds when the player
        // returns under a new client id. It lapses by itself once the clock reaches its end time.
        if (const auto ban = banned.find(caller->playerId); ban != banned.end() && ban->second > _war.Now()) {
            reply.Set("endTime", ban->second);
            return kInBlackList;
        }
        auto& members = Shared().members[Key(_server)][*groupId];
        std::int32_t side = 0;
        // The caller's own seat is not counted, so a member of a full side may join again to
        // replace his properties. Four others of his team make the side full.
        for (const auto& entry : members)
            side += TeamOf(entry.value) == caller->teamId && entry.key != clientId ? 1 : 0;
        if (side >= kSeatsPerSide)
            return kGroupIsFull;
    }
    // A member is in one group at a time: joining this one leaves any other.
    if (const auto before = GroupOf(clientId); before && *before != *groupId)
        if (const std::int32_t left = Leave(clientId); left != kOk)
            return left;
    // Set after CleanActor has dropped the client's value, so the team that TeamOf later counts
    // comes from the server's own record.
    actor->Set(kTeamKey, caller->teamId);
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[Key(_server)][*groupId].Set(clientId, DictValue(std::move(*actor)));
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

// A group whose battle is settled or of another week is still left, but without Changed: there are
// no counts to update and no team to tell.
std::int32_t BattleGroups::Leave(const std::string& clientId) {
    const auto groupId = GroupOf(clientId);
    if (!groupId)
        return kNotInGroup;
    const auto battle = Open(*groupId);
    // Once the battle has begun, its sides are what they were at the hour.
    if (battle && _war.Now() >= battle->battleTime)
        return kGroupIsMatching;
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[Key(_server)][*groupId].Remove(clientId);
    }
    if (battle)
        Changed(*battle);
    return kOk;
}

// Needs no Identify, because the client must already hold a seat and can change only its own
// properties.
std::int32_t BattleGroups::UpdateActor(const std::string& clientId, const engine::ValueDict& args,
                                       engine::ValueDict& reply) {
    const auto change = CleanActor(args);
    if (!change)
        return kInputParamIncorrect;
    const auto groupId = GroupOf(clientId);
    const auto battle = groupId ? Open(*groupId) : std::nullopt;
    if (!battle)
        return kNotInGroup;
    if (_war.Now() >= battle->battleTime)
        return kGroupIsMatching;
    {
        std::lock_guard guard(Shared().lock);
        auto& members = Shared().members[Key(_server)][*groupId];
        // The changes are merged into a copy that then replaces the old entry. Keys not named in
        // the change keep their values, the team key among them, since CleanActor never lets it
        // through.
        auto props = std::make_shared<engine::ValueDict>(*members.At(clientId).AsDict());
        for (const auto& entry : *change)
            props->Set(entry.key, entry.value);
        members.Set(clientId, engine::Value(props));
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

std::int32_t BattleGroups::Kick(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply) {
    const auto caller = Identify(clientId);
    if (!caller)
        return kNotInTeam;
    const auto kicked = TextArg(args, "kid");
    const engine::Value* title = args.Find("tt");
    if (!kicked || title == nullptr || !title->IsInteger())
        return kInputParamIncorrect;
    const auto groupId = GroupOf(clientId);
    const auto battle = groupId ? Open(*groupId) : std::nullopt;
    if (!battle)
        return kNotInGroup;
    if (_war.Now() >= battle->battleTime)
        return kGroupIsMatching;
    // Both sides are optionals, and the caller's is known to hold a value here, so a target who
    // sits in no group is refused as well.
    if (GroupOf(*kicked) != groupId)
        return kNotInGroup;
    // The titles the server holds decide, not the one the caller names.
    const auto target = ChatLinks::PlayerOf(*kicked);
    const auto targetMember = target ? TeamStore(_server.Database()).MemberOf(*target) : std::nullopt;
    if (!targetMember || targetMember->teamId != caller->teamId || caller->title <= TeamTitle::kMate ||
        targetMember->title >= caller->title)
        return kNoPermission;
    {
        std::lock_guard guard(Shared().lock);
        Shared().members[Key(_server)][*groupId].Remove(*kicked);
        // The ban ends when the battle's time is over: its hour plus the battle length. It is
        // written under the same lock as the removal, so that no reader of the table sees one
        // without the other.
        Shared().banned[Key(_server)][*groupId][*target] = battle->battleTime + TerritoryCalendar::kBattleLength;
    }
    Changed(*battle);
    reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

// Having no group is no error: the reply then has no "group" key and the code is still success.
std::int32_t BattleGroups::Mine(const std::string& clientId, engine::ValueDict& reply) {
    if (const auto groupId = GroupOf(clientId))
        if (const auto battle = Open(*groupId))
            reply.Set("group", DictValue(Describe(*battle)));
    return kOk;
}

void BattleGroups::OpenRoom(const TerritoryBattle& battle) {
    const std::string id = GroupId(battle);
    engine::ValueDict members;
    {
        std::lock_guard guard(Shared().lock);
        // Works on a copy, so the lock is free while the room is prepared and the pushes are sent.
        members = Shared().members[Key(_server)][id];
    }
    // The clock is part of the name, so a room opened for the same battle at another time gets a
    // name of its own, and RoomDecided matches by that name.
    const std::string room = "territory-" + std::to_string(battle.seq) + "-" + std::to_string(battle.region) + "-" +
                             std::to_string(_war.Now());
    std::vector<std::string> everyone;
    engine::ValueList players;
    std::int32_t attackers = 0;
    for (const auto& entry : members) {
        // Whoever is not of the attacker's team is placed with the defenders; Join has admitted
        // only the two teams.
        const bool attacker = TeamOf(entry.value) == battle.attacker;
        attackers += attacker ? 1 : 0;
        engine::ValueDict player;
        player.Set("cid", entry.key);
        player.Set("camp", attacker ? kAttackerCamp : kDefenderCamp);
        player.Set("group", id);
        player.Set("aps", entry.value);
        players.Add(DictValue(std::move(player)));
        everyone.push_back(entry.key);
    }
    // With nobody seated there is no room and no push, and the battle is not settled here.
    if (everyone.empty())
        return;
    const auto defenders = static_cast<std::int32_t>(everyone.size()) - attackers;
    engine::ValueDict bots;
    // Computer pilots fill each side up to four: with three attackers and one defender seated,
    // camp 1 gets one and camp 2 gets three.
    bots.Set(std::to_string(kAttackerCamp), kSeatsPerSide - attackers);
    bots.Set(std::to_string(kDefenderCamp), kSeatsPerSide - defenders);
    engine::ValueDict data;
    data.Set("gameMode", kTerritoryMode);
    data.Set("territoryId", battle.region);
    data.Set("bidder", battle.attacker);
    data.Set("owner", battle.defender);
    data.Set("actMode", 0);
    data.Set("stage", 0);
    data.Set("seats", kSeatsPerSide);
    data.Set("master", everyone.front());
    data.Set("players", engine::Value(std::make_shared<engine::ValueList>(std::move(players))));
    data.Set("bots", DictValue(std::move(bots)));
    data.Set("rematch", false);
    data.Set("friendly", false);
    const std::string text = engine::Json::Write(DictValue(std::move(data)));
    // The relay gives the room this data, not what its creator sends.
    _server.Roster().Admit(room, everyone);
    // Admission, room data and the shared entry are all in place before the first "StartGame" goes
    // out, so a member who connects at once finds the room prepared.
    _server.Roster().SetRoomData(room, text);
    {
        std::lock_guard guard(Shared().lock);
        Shared().rooms[Key(_server)][id] = Room{room, text, battle.region, battle.seq};
    }
    for (const std::string& member : everyone) {
        engine::ValueDict push;
        push.Set("cmd", "StartGame");
        push.Set("roomId", room);
        push.Set("data", text);
        push.Set("server", _server.RelayHost());
        push.Set("expireAt", battle.battleTime + TerritoryCalendar::kBattleLength);
        push.Set("groupId", id);
        push.Set("encrypt", false);
        ChatLinks::Push(_server, member, std::move(push));
    }
}

// Rooms are searched by name, the only link between the outcome and its battle. A name this server
// does not hold is ignored, which also covers a second report after Sweep has removed the room.
void BattleGroups::RoomDecided(ServerContext& server, const std::string& roomName, std::uint8_t winner,
                               RoomOutcomes::Scores) {
    std::optional<Room> found;
    {
        std::lock_guard guard(Shared().lock);
        for (const auto& [id, room] : Shared().rooms[Key(server)])
            if (room.name == roomName)
                found = room;
    }
    if (!found)
        return;
    TerritoryWar war(server);
    {
        engine::Transaction transaction(server.Database().Db());
        const auto battle = war.Store().Battle(found->region, found->seq);
        // A battle settled in the meantime keeps its result. Winner 1 gives the region to the
        // attacker; both 2 and a draw, 0, go to the defender, whose id may be 0.
        if (battle && !battle->settled)
            war.SettleFought(battle->region, battle->seq,
                             winner == kAttackerCamp ? battle->attacker : battle->defender);
        transaction.Commit();
    }
    // Publishing waits until the transaction is committed, and Sweep comes last because it reads
    // the settled state from the store and takes the lock used above.
    war.Publish(nullptr);
    Sweep(server);
}

// Walks the member map, and bans and rooms go only along with an entry there. A group therefore
// needs its entry, even an empty one, for its other data to be cleared.
void BattleGroups::Sweep(ServerContext& server) {
    TerritoryWar war(server);
    std::lock_guard guard(Shared().lock);
    auto& members = Shared().members[Key(server)];
    for (auto it = members.begin(); it != members.end();) {
        // The prefix can be cut without a check because the keys come from GroupId or from ids
        // that Open has compared with it.
        const std::string rest = it->first.substr(std::string(kPrefix).size());
        const auto cut = rest.find('_');
        const auto seq = engine::NumberParse::TryParseInt32(rest.substr(0, cut));
        const auto region = engine::NumberParse::TryParseInt32(rest.substr(cut + 1));
        const auto battle = seq && region ? war.Store().Battle(*region, *seq) : std::nullopt;
        if (!battle || battle->settled) {
            Shared().banned[Key(server)].erase(it->first);
            if (const auto room = Shared().rooms[Key(server)].find(it->first);
                room != Shared().rooms[Key(server)].end()) {
                // The roster must forget the room before its entry is erased, since the entry
                // holds the name.
                server.Roster().Forget(room->second.name);
                Shared().rooms[Key(server)].erase(room);
            }
            // Erasing returns the next position; advancing the old iterator after the erase would
            // be invalid.
            it = members.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace Zarn::Services
