/*
 * Checks a campaign level against its mode's table and opens an offline room for it. Control runs
 * one way: the start methods ask for the level, draw the battle seed, then open the room, which
 * reports the start to the server, sets up the room objects and hands the room client one table
 * for the room and one for the player's unit. Nothing is kept here between calls. A caller that
 * opens the room directly gets neither the level check nor the seed draw.
 */
#include "game/battle/field/campaign_battle.h"

#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/battle_scenes.h"
#include "game/battle/field/battle_seed.h"
#include "game/battle/modes/camp.h"
#include "game/battle/modes/map_level_data_mgrs.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_plugin_server.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/missions/battle/drghost/dr_ghost_cfg_data.h"
#include "game/net/async_json_rpc.h"
#include "game/net/client.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

template <typename Table>
bool Has(std::int32_t level) {
    return CfgDataCollection::GetTextCfg<Table>()->Find(level) != nullptr;
}

} // namespace

// Each mode listed here is looked up in its own table; a mode without a case is refused, so a new
// campaign mode needs one before it can start. DrGhost has no numbered levels: level 0 passes once
// its table holds at least one wave, while level 1 fails however many waves there are.
bool CampaignBattle::HasLevel(GameMode mode, std::int32_t level) {
    switch (mode) {
    case GameMode::Map_Defence:
        return Has<MapDefenceDataMgr>(level);
    case GameMode::Map_Duel:
        return Has<MapDuelDataMgr>(level);
    case GameMode::Map_Survival:
        return Has<MapSurvivalDataMgr>(level);
    case GameMode::Map_Blitz:
        return Has<MapBlitzDataMgr>(level);
    case GameMode::Map_Spy:
        return Has<MapSpyDataMgr>(level);
    case GameMode::Map_Sweep:
        return Has<MapSweepDataMgr>(level);
    case GameMode::Map_Pilotless:
        return Has<MapPilotlessDataMgr>(level);
    case GameMode::Map_AirRaid:
        return Has<MapAirRaidDataMgr>(level);
    case GameMode::Map_Boss:
        return Has<MapBossDataMgr>(level);
    case GameMode::DrGhost:
        // One run through all the waves.
        return level == 0 && CfgDataCollection::GetTextCfg<DrGhostMissionCfgData>()->MaxWave() > 0;
    default:
        return false;
    }
}

// The empty map position means that the server gets an empty value for it and the room carries no
// such key.
bool CampaignBattle::Start(GameMode mode, std::int32_t level, TerrainName terrain) {
    return StartAtMapPosition(mode, level, terrain, {});
}

bool CampaignBattle::StartAtMapPosition(GameMode mode, std::int32_t level, TerrainName terrain,
                                        const std::string& mapPosId) {
    // This comes first so that a refused level leaves nothing behind: no seed drawn, no start
    // reported, no room opened.
    if (!HasLevel(mode, level)) {
        engine::Log::Error(fmt::format("CampaignBattle : mode {} has no level {}", static_cast<int>(mode), level));
        return false;
    }
    // Drawn before the room opens, which may draw the player's hash code.
    BattleSeed::Draw();
    OpenOfflineRoom(mode, level, terrain, mapPosId);
    return true;
}

void CampaignBattle::OpenOfflineRoom(GameMode mode, std::int32_t level, TerrainName terrain,
                                     const std::string& mapPosId) {
    // The server pays an offline battle's result only for a battle it saw begin: it learns of it
    // now, long before the result is posted. A lost link is the result post's to report, with
    // its retries, so this call brings up no page of its own.
    AsyncRPCExtensions::OnRequestCompleted(
        AsyncJsonRPC::Request("BattleLogic:StartOfflineBattle",
                              {engine::Value(static_cast<std::int32_t>(mode)), engine::Value(level),
                               mapPosId.empty() ? engine::Value() : engine::Value(mapPosId)}),
        [](const JsonRPCResult& reply) {
            // A refusal is only logged. The room below opens without waiting for this reply, so
            // the battle goes on either way.
            if (!reply.Success())
                engine::Log::Warning(fmt::format("CampaignBattle : the server refused the start ({})", reply.Code()));
        });
    BattleScenes::Register();
    // A plugin left from an earlier battle is used again; a second one is not made.
    if (RoomPlugin::Instance() == nullptr)
        engine::GameObject::Create(RoomPlugin::kObjectName).AddComponent<RoomPlugin>();
    RoomPluginServer::InstAC();
    GameRoomMgr::Inst();

    const std::string clientId = RoomPlugin::LocalClientId();
    // The actor and the unit below both carry this one code, which ties the player to the plane.
    const std::uint8_t hashCode = HashCodeMgr::GetHashCode(clientId);
    auto actor = std::make_shared<engine::ByteDict>();
    actor->Set(CloudMsgKey::ClientId, engine::Value(clientId));
    actor->Set(CloudMsgKey::HashCode, engine::Value(hashCode));
    actor->Set(CloudMsgKey::Camp, engine::Value(Camp::Blue));
    auto actors = std::make_shared<engine::ValueList>();
    actors->Add(engine::Value(actor));
    auto game = std::make_shared<engine::ByteDict>();
    game->Set(CloudMsgKey::GameMode, engine::Value(mode));
    game->Set(CloudMsgKey::Terrain, engine::Value(terrain));
    game->Set(CloudMsgKey::Stage, engine::Value(level));
    // Without a map position the key is left out, not set to an empty string.
    if (!mapPosId.empty())
        game->Set(CloudMsgKey::MapPosId, engine::Value(mapPosId));
    engine::ByteDict room{{CloudMsgKey::GroupProperties, engine::Value(game)},
                          {CloudMsgKey::ActorProperties, engine::Value(actors)}};
    // Hash code and camp repeat those of the actor above; change them together, or the two tables
    // disagree about the player.
    engine::ByteDict unit{{CloudMsgKey::HashCode, engine::Value(hashCode)},
                          {CloudMsgKey::Camp, engine::Value(Camp::Blue)}};
    RoomClient::CreateOfflineRoom(std::move(room), std::move(unit));
}

} // namespace Zarn
