// The groups of the war week's arranged battles on the realtime channel. Each battle of this week
// that is not settled has one group, "TerritoryBattle_<week>_<region>", open to the members of
// its two teams until the battle hour: four seats a side, the attacker's and the defender's (none
// for a region's computer guard, whose seats the guard fills). Joined members count for the
// battle's settlement at its hour and show in the region's row as the defenders' count in the
// hundreds and the attackers' in the units.
//
// Group dictionaries: {"id", "state" (0 open, 1 in battle), "seq", "maxPlayerCount",
// "attackerId", "ATN", "ATV", "defenderId", "DTN", "DTV", "territoryId", "battleTime", "aps"
// (client id to the member's actor properties; the server writes the team id, key "69")}, and
// "relayServer", "roomId", "roomData" once the battle's room is open.
//
// A commander or deputy may remove a member of his own team whose title is below his, by the
// titles the server holds; the removed member may not join that group again until its battle is
// over, and is told so with "endTime". At the battle hour a battle that is fought gets a room of
// game mode 51, red the attackers and blue the defenders; its result settles the battle. Every change is pushed as
// "UpdateGroup_TB" to the online members of both teams. Used on the server's thread only.
#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "services/relay/plugin/room_outcomes.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Zarn::Services {

class ServerContext;
class TerritoryWar;
struct TerritoryBattle;

class BattleGroups {
public:
    /// Result codes the client knows; 0 is success.
    enum Code : std::int32_t {
        kOk = 0,
        kGroupNotExist = 2,
        kGroupIsFull = 3,
        kGroupIsMatching = 7,
        kNotInGroup = 15,
        kNoPermission = 16,
        kNotInTeam = 17,
        kInBlackList = 22,
        kInputParamIncorrect = 26,
    };
    static constexpr std::int32_t kSeatsPerSide = 4;
    static constexpr const char* kPrefix = "TerritoryBattle_";

    explicit BattleGroups(TerritoryWar& war);

    static std::string GroupId(const TerritoryBattle& battle);

    std::int32_t Subscribe(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t Join(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t Leave(const std::string& clientId);
    std::int32_t UpdateActor(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    std::int32_t Kick(const std::string& clientId, const engine::ValueDict& args, engine::ValueDict& reply);
    /// The group the client is in, under "group"; nothing when none.
    std::int32_t Mine(const std::string& clientId, engine::ValueDict& reply);

    /// Opens the battle's room at its hour for the members who joined, with computer pilots in
    /// the seats nobody took (all of them for the guard or a squadron of the server's), and sends
    /// the members into it ("StartGame").
    void OpenRoom(const TerritoryBattle& battle);
    /// Settles the battle whose room ended: camp 1 is the attacker's, 2 the defender's, 0 a draw.
    static void RoomDecided(ServerContext& server, const std::string& roomName, std::uint8_t winner,
                            RoomOutcomes::Scores scores);

    /// Forgets the groups of battles that are settled.
    static void Sweep(ServerContext& server);

private:
    struct Caller {
        std::int64_t playerId = 0;
        std::int64_t teamId = 0;
        std::int32_t title = 0;
    };
    std::optional<Caller> Identify(const std::string& clientId);
    std::optional<TerritoryBattle> Open(const std::string& groupId);
    std::optional<std::string> GroupOf(const std::string& clientId);
    engine::ValueDict Describe(const TerritoryBattle& battle);
    /// Writes the joined counts into the battle and its region, and tells both teams.
    void Changed(TerritoryBattle battle);

    TerritoryWar& _war;
    ServerContext& _server;
};

} // namespace Zarn::Services
