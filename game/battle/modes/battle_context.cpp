/*
 * Answers questions about the running battle by asking the room, unit and result managers at the
 * time of each call. Room-based answers fall back to Null, MsoTest, 0 or false while no room
 * exists, so a caller need not check for one. The mode predicates go through GameMode(), so
 * without a room they judge the Null mode.
 */
#include "game/battle/modes/battle_context.h"

#include "engine/relay/relay_client.h"
#include "game/battle/modes/game_mode_helper.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/result/fight_status_data_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit_manager.h"

namespace Zarn {

Zarn::GameMode BattleContext::GameMode() {
    return GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetGameMode() : GameMode::Null;
}

Zarn::TerrainName BattleContext::TerrainName() {
    return GameRoomMgr::Exist() ? GameRoomMgr::Inst()->GetTerrainName() : TerrainName::MsoTest;
}

std::int32_t BattleContext::TerritoryId() {
    return GameRoomMgr::Exist() ? GameRoomMgr::Inst()->TerritoryId : 0;
}

bool BattleContext::IsGameClosed() {
    return GameRoomMgr::Exist() && GameRoomMgr::Inst()->GameClosed;
}

bool BattleContext::IsOnlineGame() {
    return GameModeHelper::IsOnlineMode(static_cast<std::int32_t>(GameMode()));
}

// Asks the relay client and not the room, so the answer does not depend on a room existing or on
// its mode.
bool BattleContext::IsOfflineMode() {
    return engine::RelayClient::OfflineMode();
}

bool BattleContext::IsPVPOrCLGMode() {
    return GameModeHelper::IsPVPOrCLGMode(static_cast<std::int32_t>(GameMode()));
}

bool BattleContext::IsVersusMode() {
    return GameModeHelper::IsVersusMode(static_cast<std::int32_t>(GameMode()));
}

bool BattleContext::IsChmpionsLeagueMode() {
    return GameModeHelper::IsChampionsLeagueMode(static_cast<std::int32_t>(GameMode()));
}

bool BattleContext::IsTerritoryMode() {
    return GameMode() == GameMode::Territory;
}

TerritoryWarRole BattleContext::CurrentPlayerTerritoryRole() {
    switch (FightStatusDataMgr::PlayerCamp()) {
    case Camp::Red:
        return TerritoryWarRole::Attacker;
    case Camp::Blue:
        return TerritoryWarRole::Defender;
    // A camp other than red or blue, such as Null, has no role.
    default:
        return TerritoryWarRole::None;
    }
}

bool BattleContext::IsTeammate(Camp a, Camp b) {
    return CampHelper::IsTeammate(a, b);
}

bool BattleContext::IsPlayerTeamate(Camp camp) {
    // False without a room, and false while MyCamp is Null, because IsTeammate refuses two equal
    // Null camps.
    return GameRoomMgr::Exist() && IsTeammate(GameRoomMgr::Inst()->MyCamp, camp);
}

std::uint8_t BattleContext::PlayerHashCode() {
    return HashCodeMgr::PlayerHashCode;
}

bool BattleContext::IsLocaPlayer(std::uint8_t hashCode) {
    return hashCode == PlayerHashCode();
}

// Null while the units manager does not exist, for instance outside a battle, so check the result
// before using it.
UnitManager* BattleContext::CurrentPlayer() {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get() : nullptr;
}

UnitManager* BattleContext::GetUnitManager(std::uint8_t hashCode) {
    return BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->GetUnitManager(hashCode) : nullptr;
}

} // namespace Zarn
