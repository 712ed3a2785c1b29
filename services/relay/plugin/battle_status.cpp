/*
 * Turns a finished battle into the JSON text one player receives. A single pass over the units
 * fills two tables, one of player entries and one of client ids, both keyed by the plane's hash
 * code in decimal. The battle-wide fields then go round them. Nothing is kept between calls, so
 * the text for another receiver comes from the same units with a different `self`.
 */
#include "services/relay/plugin/battle_status.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/room_table.h"
#include "game/missions/act_mode.h"

#include <memory>

namespace Zarn::Services {

using engine::Value;
using engine::ValueDict;

namespace {

/// The tier's name as the client's result reads it; empty for no tier.
std::string ActModeName(std::int32_t act) {
    // A number that matches no tier runs past the switch and gives the empty string, just as
    // `None` does.
    switch (static_cast<ActMode>(act)) {
    case ActMode::C_2v2:
        return "C_2v2";
    case ActMode::B_2v2:
        return "B_2v2";
    case ActMode::A_2v2:
        return "A_2v2";
    case ActMode::S_2v2:
        return "S_2v2";
    case ActMode::None:
        break;
    }
    return std::string();
}

} // namespace

std::string BattleStatus::Write(const std::vector<BattleUnit>& units, std::uint8_t self) const {
    auto players = std::make_shared<ValueDict>();
    auto idMap = std::make_shared<ValueDict>();
    const std::string act = ActModeName(actMode);
    for (const BattleUnit& unit : units) {
        const std::string key = std::to_string(unit.hashCode);
        auto player = std::make_shared<ValueDict>();
        player->Set("pln", unit.loadout.planeCode);
        player->Set("c", static_cast<std::int32_t>(unit.camp));
        player->Set("k", static_cast<std::int32_t>(unit.kills));
        player->Set("d", static_cast<std::int32_t>(unit.deaths));
        player->Set("s", unit.score);
        player->Set("md", unit.loadout.medal);
        player->Set("ai", unit.IsComputer() ? 1 : 0);
        // Without a tier the key is left out, not written empty.
        if (!act.empty())
            player->Set("act", act);
        // The size of the pilot's battle group (1 for one who came alone), for its result.
        player->Set("g", RoomTable::Read<std::int32_t>(unit.actorProperties, CloudMsgKey::PlayerCountInGroup, 1));
        player->Set("_t", fightSeconds);
        // The rounds of bought weapons fired, which come off the player's stock.
        auto fired = std::make_shared<ValueDict>();
        const auto& records = unit.loadout.records;
        // The record is tested before its name is read. 120 rounds from a cannon without the
        // `freeCannon` flag add nothing, and "_w" is still written, if need be as an empty table.
        if (records.freeCannon && records.cannon && unit.cannonFired > 0)
            fired->Set(records.cannon->WeaponName, unit.cannonFired);
        if (records.freeMissile && records.missile && unit.missilesFired > 0)
            fired->Set(records.missile->WeaponName, unit.missilesFired);
        player->Set("_w", Value(fired));
        players->Set(key, Value(player));
        idMap->Set(key, unit.clientId);
    }
    ValueDict status;
    status.Set("GameMode", gameModeName);
    status.Set("Seed", seed);
    status.Set("Events", Value(std::make_shared<engine::ValueList>()));
    status.Set("MissionID", stage);
    status.Set("PosID", Value());
    status.Set("Players", Value(players));
    status.Set("idMap", Value(idMap));
    status.Set("Terrain", terrainName);
    status.Set("Timestamp", startedAt);
    status.Set("Time", fightSeconds);
    status.Set("Offline", 0);
    status.Set("FB", friendly ? 1 : 0);
    status.Set("Room", roomName);
    status.Set("Battle", battleNumber);
    status.Set("Winner", static_cast<std::int32_t>(winner));
    status.Set("RedScore", redScore);
    status.Set("BlueScore", blueScore);
    // Written as text to match the keys above: hash code 7 gives "7", the key of that plane's
    // entry in "Players" and "idMap".
    status.Set("Self", std::to_string(self));
    // Zero counts here: an officer's battle with no wave shot down still writes "Wave" as 0.
    if (waves >= 0)
        status.Set("Wave", waves);
    if (territoryId > 0) {
        status.Set("Territory", territoryId);
        status.Set("Bidder", bidder);
        status.Set("Owner", owner);
    }
    return engine::Json::Write(Value(std::make_shared<ValueDict>(std::move(status))));
}

} // namespace Zarn::Services
