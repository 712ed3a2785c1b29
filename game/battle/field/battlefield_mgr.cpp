/*
 * Keeps the local picture of a room's battle: it loads the terrain, adds the online controller and
 * turns room events into changes of units, clocks and weapons. OnEvent is the way in; it unpacks
 * the content, calls the matching handler and then passes the raw event to the controller. Join
 * events create the agents held in the unit lists, and later events find their unit there by hash
 * code, so a unit must have joined before its updates take effect. Game time runs from the last
 * SetGameTime, while ServerTimestamp uses the relay's clock or a locally kept offset.
 */
#include "game/battle/field/battlefield_mgr.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/value_list.h"
#include "engine/reflect/type_info.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/field/battle_manager.h"
#include "game/battle/flight/ai/mirror_actions.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/hud/missile_radar.h"
#include "game/battle/hud/missile_trace_source.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/damage_data.h"
#include "game/battle/net/damage_event_cache.h"
#include "game/battle/net/fire_data.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/plane_serialize_center.h"
#include "game/battle/net/player_agent.h"
#include "game/battle/net/room_table.h"
#include "game/battle/pvp/base_online_missile_controller.h"
#include "game/battle/terrain/terrain_scene.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/battle/units/unit.h"
#include "game/battle/units/unit_action_base.h"
#include "game/battle/units/unit_kinds.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/base/messenger.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Zarn {

namespace {

using engine::RelayClient;

/// The free weapons every plane falls back to.
constexpr const char* kFreeMissile = "M1";
constexpr const char* kFreeCannon = "C1";

// Read for the time elapsed since _timeResetTime or _lastFetchTime, which are taken from this same
// clock.
float Now() {
    return static_cast<float>(engine::Time::RealTimeSinceStartup());
}

// The number has no meaning by itself: SyncTime subtracts one reading to form the offset and
// ServerTimestamp adds a later reading back, so both must use this clock.
std::int32_t TickMilliseconds() {
    using namespace std::chrono;
    return static_cast<std::int32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

/// The online controller class of a game mode; none for the offline modes.
const char* OnlineController(GameMode mode) {
    // The versus and league modes share one controller. As for the offline modes, the names must
    // equal the registered class names.
    switch (mode) {
    case GameMode::PVP_1v1:
    case GameMode::PVP_2v2:
    case GameMode::PVP_4v4:
    case GameMode::League_Qualifying:
    case GameMode::League_Group:
    case GameMode::League_Final:
        return "Zarn::PvpController";
    case GameMode::Territory:
        return "Zarn::TerritoryController";
    case GameMode::ColSato:
        return "Zarn::GameCtl_ColSato";
    case GameMode::LtGenVictor:
        return "Zarn::GameCtl_LtGenVictor";
    case GameMode::CLG_SC:
        return "Zarn::GameCtl_ScoreChallenge";
    default:
        return nullptr;
    }
}

} // namespace

// Each code listed has a case in OnEvent except 30, which falls to the default there and reaches
// just the controller. A new case in OnEvent belongs in this list as well.
const std::vector<std::uint8_t>& BattlefieldMgr::BattlefieldEvent() {
    // 30 too, so that the versus controller announces overtime.
    static const std::vector<std::uint8_t> codes{21, 20, 13, 14, 16, 50, 0,  1,  3,  63,
                                                 12, 48, 49, 55, 22, 54, 24, 66, 99, 30};
    return codes;
}

void BattlefieldMgr::Construct() {
    _timeResetTime = Now();
    // Without a room there is neither a terrain name nor a mode, so no scene is loaded and no
    // controller added.
    if (!GameRoomMgr::Exist())
        return;
    GameRoomMgr& room = *GameRoomMgr::Inst();
    _terrainScene = ToString(room.GetTerrainName());
    // A terrain scene that is already loaded is not loaded a second time. The additive mode keeps
    // the scenes already open.
    if (!engine::SceneManager::GetSceneByName(_terrainScene).IsLoaded()) {
        try {
            _terrainLoad = engine::SceneManager::LoadSceneAsync(_terrainScene, engine::LoadSceneMode::Additive);
        } catch (const engine::Error& error) {
            engine::Log::Error(
                fmt::format("BattlefieldMgr : the terrain scene {} cannot load: {}", _terrainScene, error.what()));
            // Remembered for TerrainLoadFailed. Construction goes on, so the controller is still
            // added.
            _terrainLoadFailed = true;
        }
    }
    if (const char* controller = OnlineController(room.GetGameMode())) {
        const engine::TypeInfo* type = engine::Reflection::Find(controller);
        if (type != nullptr && type->addComponent != nullptr)
            GameController = &type->addComponent(GetGameObject());
        else
            engine::Log::Error(fmt::format("BattlefieldMgr : no controller class {}", controller));
    }
}

void BattlefieldMgr::OnFrame() {
    // A finished load is let go; TerrainLoadFailed takes a missing handle to mean that no load is
    // running.
    if (_terrainLoad && _terrainLoad->IsDone())
        _terrainLoad.reset();
}

bool BattlefieldMgr::TerrainLoadFailed() const {
    if (_terrainLoadFailed)
        return true;
    // False here means not known yet: no terrain was chosen, the load is still running or the
    // scene is not in. A caller must not read it as proof that the terrain is ready.
    if (_terrainScene.empty() || (_terrainLoad && !_terrainLoad->IsDone()) ||
        !engine::SceneManager::GetSceneByName(_terrainScene).IsLoaded())
        return false;
    // The scene is there: it failed when it built no terrain (its data missing or damaged).
    for (const TerrainScene* terrain : engine::Object::FindObjectsOfType<TerrainScene>(true))
        if (terrain->Data() && ToString(terrain->terrain) == _terrainScene)
            return false;
    // The scene is loaded, yet no terrain in it has data and carries the expected name.
    return true;
}

std::int32_t BattlefieldMgr::GameTime() const {
    // Until the first SetGameTime there is no server time to count from, so the clock stands at 0.
    if (!_gameTimeInited)
        return 0;
    // Local time is added in whole seconds: with 5000 from the server and 2.7 seconds passed, the
    // result is 5000 + 2 x 1000 = 7000.
    const auto seconds = static_cast<std::int32_t>(std::floor(Now() - _timeResetTime));
    return GameTimeFromServer + seconds * 1000;
}

void BattlefieldMgr::SetGameTime(std::int32_t milliseconds) {
    GameTimeFromServer = milliseconds;
    // The server's time and the local moment it was set must change together, because GameTime
    // adds the time since this moment.
    _timeResetTime = Now();
    _gameTimeInited = true;
}

std::int32_t BattlefieldMgr::LeftTime() const {
    // -1 stands for no limit, as distinct from 0, which means the time is used up.
    if (!GameRoomMgr::Exist() || GameRoomMgr::Inst()->MaxGameTime < 1)
        return -1;
    const GameRoomMgr& room = *GameRoomMgr::Inst();
    // With a limit of 180000, an overtime of 60000 and a game time of 200000, overtime leaves
    // 240000 - 200000 = 40000. Outside overtime the difference is -20000 and is raised to 0.
    const std::int32_t limit = room.MaxGameTime + (InOvertime ? room.OvertimeTime : 0);
    return std::max(0, limit - GameTime());
}

std::int32_t BattlefieldMgr::RoomServerTimestamp() {
    return RelayClient::ServerTimestamp();
}

void BattlefieldMgr::OnResponse(std::uint8_t hashCode) {
    // Event 54 brings the hash code whose entry is taken out of the damage cache.
    if (DamageEventCache::Exist())
        DamageEventCache::Inst()->Remove(hashCode);
}

std::int32_t BattlefieldMgr::ServerTimestamp() {
    const std::int32_t relay = RelayClient::ServerTimestamp();
    // A relay time of 0 counts as not available. UseMyServerTimestamp is set when the relay's
    // clock was found too far from the server's.
    if (relay != 0 && !UseMyServerTimestamp)
        return relay;
    return serverTimeOffset + TickMilliseconds();
}

bool BattlefieldMgr::IsGameOver() {
    return GameRoomMgr::Exist() && GameRoomMgr::Inst()->GameClosed;
}

Unit* BattlefieldMgr::GetUnit(std::uint8_t hashCode) const {
    // 0 stands for no unit, so it is not searched for.
    if (hashCode == 0)
        return nullptr;
    // The list holds references that can have lost their unit, hence the test before each hash
    // code is read.
    for (const auto& unit : AllUnits)
        if (unit && unit->HashCode == hashCode)
            return unit.Get();
    return nullptr;
}

Unit* BattlefieldMgr::GetPlayerAgent(std::uint8_t hashCode) const {
    for (const auto& unit : AllPlayers)
        if (unit && unit->HashCode == hashCode)
            return unit.Get();
    return nullptr;
}

bool BattlefieldMgr::IsInactive(std::uint8_t hashCode) const {
    // A code that has not joined counts as inactive, just like one that has left.
    return std::find(_activeHashCodes.begin(), _activeHashCodes.end(), hashCode) == _activeHashCodes.end();
}

bool BattlefieldMgr::IsInWatching() const {
    if (!GameRoomMgr::Exist() || !Player)
        return false;
    const GameMode mode = GameRoomMgr::Inst()->GetGameMode();
    // The player can watch only in these modes; in the others the answer is false whatever the
    // state of the units.
    if (mode != GameMode::PVP_2v2 && mode != GameMode::PVP_4v4 && mode != GameMode::Territory)
        return false;
    // The player must be out for good: no HP left and a LifeCount of exactly 0. Another count,
    // even a negative one, still means lives to come.
    if (!GameRoomMgr::Inst()->IsInBattle() || Player->HP > 0.0f || Player->LifeCount != 0)
        return false;
    // There must also be someone to watch: a unit of the same camp that is alive or has lives
    // left.
    return std::any_of(OtherUnits.begin(), OtherUnits.end(), [this](const engine::Ref<Unit>& unit) {
        return unit && unit->Camp == Player->Camp && (unit->IsAlive() || unit->LifeCount != 0);
    });
}

void BattlefieldMgr::AddUnit(Unit& unit) {
    AllUnits.emplace_back(&unit);
    // A table without a unit type reads as NPCPlane, so a unit enters AllPlayers only when its
    // data names it a player.
    if (RoomTable::Read(unit.UnitData, CloudMsgKey::RoomUnitType, RoomUnitType::NPCPlane) == RoomUnitType::Player)
        AllPlayers.emplace_back(&unit);
    // IsInWatching searches this list for teammates, so the player's own unit must stay out of it.
    if (!unit.IsMyself)
        OtherUnits.emplace_back(&unit);
}

void BattlefieldMgr::OnEvent(std::uint8_t eventCode, const engine::Value& content, std::int32_t senderId) {
    // Content of the wrong type makes a conversion throw. The error is logged with the event code
    // and goes no further, so one bad event does not stop the handling of later ones.
    try {
        switch (eventCode) {
        case 0:
            PlayerJoinBattlefiled(content.ToUInt8());
            break;
        case 1:
            PlayerLeaveBattlefiled(content.ToUInt8());
            break;
        case 3: {
            std::vector<std::uint8_t> codes;
            // The hash codes can come as a list of values or as a plain byte array. Anything else
            // is reported as an error instead of emptying the active list.
            if (const auto list = content.AsList())
                for (const engine::Value& code : *list)
                    codes.push_back(code.ToUInt8());
            else if (const auto bytes = content.TryGet<std::vector<std::uint8_t>>())
                codes = *bytes;
            else
                throw engine::InvalidCastError("event 3 carries no hash codes");
            SyncActiveHashCode(codes);
            break;
        }
        case 12:
            // The damage is sent on under the message name of the offline bridge, so listeners to
            // that name get online damage in the same form.
            if (const auto damage = content.AsObject<BroadcastDamageData>())
                Messenger<BroadcastDamageData>::Broadcast(CloudMsgBridge_Offline::kUnitDecreaseHP, *damage);
            else
                throw engine::InvalidCastError("event 12 carries no damage record");
            break;
        case 13:
            // An entry that is no table is skipped, and the others in the list still apply.
            if (const auto list = content.AsList())
                for (const engine::Value& table : *list)
                    if (const auto dict = table.AsByteDict())
                        UpdateUnitData(*dict);
            break;
        case 14:
            // Delta records: each one is at the same time the table of the keys that changed.
            if (const auto list = content.AsList())
                for (const engine::Value& record : *list)
                    if (const auto changed = record.AsObject<ChangedUnitData>())
                        UpdateUnitData(*changed->Parameters());
            break;
        case 16:
            if (const auto dict = content.AsByteDict())
                UpdateUnitData(*dict);
            break;
        case 20:
            if (const auto dict = content.AsByteDict())
                UnitJoinedBattlefield(*dict);
            break;
        case 21:
            if (const auto list = content.AsList())
                UnitsJoinedBattlefield(*list);
            break;
        case 63:
            if (const auto dict = content.AsByteDict())
                UpdateBattlefieldInfo(*dict);
            break;
        case 54:
            OnResponse(content.ToUInt8());
            break;
        case 24:
            // Without a PlaneSerializeCenter the positions are dropped. The current ping goes
            // along with the data.
            if (const auto envelope = content.AsObject<TransformSyncData<SyncState>>();
                envelope && PlaneSerializeCenter::Exist())
                PlaneSerializeCenter::Inst()->Deserialize(*envelope, RelayClient::Ping());
            break;
        case 99:
            if (const auto dict = content.AsByteDict())
                DebugEventResponse(*dict);
            break;
        case 50:
            if (const auto time = content.AsObject<TimeData>())
                SyncTime(time->Time1, time->Time2);
            break;
        case 66:
            if (const auto time = content.AsObject<TimeData>())
                FetchTimestamp(time->Time1);
            break;
        case 22:
            SwitchWeapon(content.ToUInt8());
            break;
        case 48:
            if (const auto fire = content.AsObject<CannonFireData>())
                CannonFire(*fire);
            break;
        case 49:
            if (const auto fire = content.AsObject<MissileFireData>())
                MissileFire(*fire);
            break;
        case 55:
            if (const auto untrack = content.AsObject<UnTrackData>())
                SetMissileTargetNull(*untrack);
            break;
        default:
            break;
        }
    } catch (const engine::Error& error) {
        engine::Log::Error(
            fmt::format("BattlefieldMgr : event {} has content of the wrong kind: {}", eventCode, error.what()));
    }
    // Runs after the switch, so the controller finds units and clocks already updated. It also
    // runs for codes without a case and after an error logged above. A GameController of another
    // type gets no events.
    if (auto* controller = dynamic_cast<BaseOnlineMissileController*>(GameController.Get()))
        controller->OnEventCall(eventCode, content, senderId);
}

void BattlefieldMgr::UnitsJoinedBattlefield(const engine::ValueList& tables) {
    // The room is told once, after the whole list has been added, rather than once per unit.
    for (const engine::Value& table : tables)
        if (const auto dict = table.AsByteDict())
            OnJoinedBattlefield(*dict);
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->OnJoinedBattlefield();
}

void BattlefieldMgr::UnitJoinedBattlefield(const engine::ByteDict& table) {
    OnJoinedBattlefield(table);
    if (GameRoomMgr::Exist())
        GameRoomMgr::Inst()->OnJoinedBattlefield();
}

void BattlefieldMgr::OnJoinedBattlefield(const engine::ByteDict& table) {
    // With the relay in offline mode no agents are made from join events.
    if (RelayClient::OfflineMode())
        return;
    Unit* unit = AddToBattleFiled(RoomTable::Read<std::uint8_t>(table, CloudMsgKey::HashCode), table);
    // Being the player's own unit is not enough: an own unit of another type, or one with no type
    // given, does not become Player.
    if (unit != nullptr && unit->IsMyself &&
        RoomTable::Read(table, CloudMsgKey::RoomUnitType, RoomUnitType::NPCPlane) == RoomUnitType::Player)
        Player = unit;
}

Unit* BattlefieldMgr::AddToBattleFiled(std::uint8_t hashCode, const engine::ByteDict& table) {
    // A repeated join refreshes the unit already there and leaves the lists alone, so it gains no
    // second entry and pointers to it stay good.
    if (Unit* existing = GetUnit(hashCode)) {
        existing->Init(hashCode, table);
        existing->UpdateUnitData(table);
        return existing;
    }
    Unit* unit = CreateNetAgent(hashCode, table);
    if (unit == nullptr)
        return nullptr;
    // AddUnit sorts the unit by its UnitData, so the table is applied first.
    unit->UpdateUnitData(table);
    AddUnit(*unit);
    return unit;
}

Unit* BattlefieldMgr::CreateNetAgent(std::uint8_t hashCode, const engine::ByteDict& table) {
    const auto kind = RoomTable::Read(table, CloudMsgKey::RoomUnitType, RoomUnitType::NPCPlane);
    const char* agent = nullptr;
    switch (kind) {
    case RoomUnitType::Player:
        agent = "Zarn::PlayerAgent";
        break;
    case RoomUnitType::NPCPlane:
    case RoomUnitType::BossPlane:
    case RoomUnitType::Pilotless:
        agent = "Zarn::NPCPlaneAgent";
        break;
    default:
        // The kind is checked before any object is made, so an unknown kind leaves no empty
        // NetAgent behind.
        engine::Log::Error(fmt::format("ArgumentOutOfRangeException: unitType {}", static_cast<int>(kind)));
        return nullptr;
    }
    // The group is made with the first agent and found by name afterwards.
    engine::Ref<engine::GameObject> group = engine::GameObject::Find("NetAgentGroup");
    if (!group)
        group = &engine::GameObject::Create("NetAgentGroup");
    engine::Transform* parent = &group->GetTransform();
    const Camp camp = RoomTable::Read(table, CloudMsgKey::Camp, Camp::Null);
    // An agent sits under NetAgentGroup/Red or NetAgentGroup/Blue, and directly under the group
    // when its camp is Null. A camp other than Null and Red goes to Blue.
    if (camp != Camp::Null) {
        const char* campName = camp == Camp::Red ? "Red" : "Blue";
        engine::Transform* child = parent->Find(campName);
        parent = child != nullptr ? child : &engine::GameObject::Create(campName, parent).GetTransform();
    }
    engine::GameObject& object = engine::GameObject::Create("NetAgent", parent);
    const engine::TypeInfo* type = engine::Reflection::Find(agent);
    if (type == nullptr || type->addComponent == nullptr) {
        engine::Log::Error(std::string("BattlefieldMgr : no ") + agent + " in this build");
        return nullptr;
    }
    auto* unit = dynamic_cast<Unit*>(&type->addComponent(object));
    // The hash code must be set here, since GetUnit finds the unit by it from now on.
    if (unit != nullptr)
        unit->Init(hashCode, table);
    return unit;
}

void BattlefieldMgr::PlayerJoinBattlefiled(std::uint8_t hashCode) {
    // Keeps a code in the list at most once when a join is repeated.
    if (IsInactive(hashCode))
        _activeHashCodes.push_back(hashCode);
}

void BattlefieldMgr::PlayerLeaveBattlefiled(std::uint8_t hashCode) {
    std::erase(_activeHashCodes, hashCode);
}

void BattlefieldMgr::SyncActiveHashCode(const std::vector<std::uint8_t>& hashCodes) {
    // The incoming list replaces the old one completely: with 1, 2 and 3 active, a list of 2 and 4
    // leaves 2 and 4.
    _activeHashCodes = hashCodes;
}

void BattlefieldMgr::UpdateUnitData(const engine::ByteDict& table) {
    const auto hashCode = RoomTable::Read<std::uint8_t>(table, CloudMsgKey::HashCode);
    Unit* unit = GetUnit(hashCode);
    // Data for a unit that has not joined is dropped with a warning; it does not create the unit.
    if (unit == nullptr) {
        engine::Log::Warning(fmt::format("unit is null : {}", hashCode));
        return;
    }
    // The agent takes the data first, then the unit's action in the scene if there is one. Without
    // an action the data is still kept in the agent.
    unit->UpdateUnitData(table);
    if (UnitActionBase* action = SceneAction(hashCode))
        action->UpdateUnitAction(table);
}

void BattlefieldMgr::CannonFire(const CannonFireData& data) {
    // The cast picks out units that mirror remote cannon fire. A null action, or one without that
    // interface, ignores the shot.
    if (auto* mirror = dynamic_cast<ICannonMirrorAction*>(SceneAction(data.HashCode)))
        mirror->CannonFire(data);
}

void BattlefieldMgr::MissileFire(const MissileFireData& data) {
    if (auto* mirror = dynamic_cast<IMissileMirrorAction*>(SceneAction(data.HashCode)))
        mirror->MissileFire(data);
}

void BattlefieldMgr::SetMissileTargetNull(const UnTrackData& data) {
    if (!MissileRadar::Exist())
        return;
    for (IMissileTraceSource* source : MissileRadar::Inst()->Traces()) {
        // Both the attacker and the fire id must match, so another attacker's missile with the
        // same fire id keeps its target.
        if (source->AttackerHashCode() != data.AttackerHashCode || source->FireId() != data.FireId)
            continue;
        if (auto* missile = source->TraceTransform().GetGameObject().GetComponent<MissileTrace>())
            missile->SetTaregtNullFromRemote();
        // The search ends at the first match, even when that trace's object has no MissileTrace
        // component.
        return;
    }
}

void BattlefieldMgr::SwitchWeapon(std::uint8_t weaponType) {
    const UnitManager* own =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerUnitManager.Get() : nullptr;
    auto* plane = own != nullptr ? dynamic_cast<PlayerPlaneAction*>(own->Action.Get()) : nullptr;
    // Without an own plane in the scene nothing changes, the agent's record included.
    if (plane == nullptr)
        return;
    auto* agent = dynamic_cast<PlayerAgent*>(Player.Get());
    // 1 means the missile and 0 the cannon; other values have no effect.
    if (weaponType == 1) {
        // A plane already on the free weapon is not switched again, while the agent's record is
        // set either way. The cannon branch follows the same pattern.
        if (plane->MissileProperty.MissileCode != kFreeMissile)
            plane->SwitchToFreeMissile();
        if (agent != nullptr)
            agent->Missile = kFreeMissile;
    } else if (weaponType == 0) {
        if (plane->CannonProperty.CannonCode != kFreeCannon)
            plane->SwitchToFreeCannon();
        if (agent != nullptr)
            agent->Cannon = kFreeCannon;
    }
}

UnitActionBase* BattlefieldMgr::SceneAction(std::uint8_t hashCode) {
    if (!BattlefieldUnitsMgr::Exist())
        return nullptr;
    // Null covers both an unknown hash code and a unit without an action. A dynamic_cast of null
    // gives null, so callers can cast the answer directly.
    const UnitManager* manager = BattlefieldUnitsMgr::Inst()->GetUnitManager(hashCode);
    return manager != nullptr ? manager->Action.Get() : nullptr;
}

void BattlefieldMgr::UpdateBattlefieldInfo(const engine::ByteDict& table) {
    // Set from each such event, so the flag can also go back to false; LeftTime adds the overtime
    // by it.
    InOvertime = RoomTable::Read<std::int32_t>(table, CloudMsgKey::IsInOvertime) == 1;
    if (auto* controller = dynamic_cast<BaseOnlineMissileController*>(GameController.Get()))
        controller->UpdateBattlefieldInfo(table);
}

void BattlefieldMgr::SyncTime(std::int32_t time1, std::int32_t time2) {
    SetGameTime(time1);
    CheckServerTimestamp(time2);
    // Half the ping stands for the message's way here. With time2 = 100000, a ping of 80 and a
    // local tick of 30000 the offset is 70040; at tick 31000 ServerTimestamp then gives 101040.
    serverTimeOffset = time2 + RelayClient::Ping() / 2 - TickMilliseconds();
}

void BattlefieldMgr::FetchTimestamp(std::int32_t time1) {
    CheckServerTimestamp(time1);
    // Spaces the requests out by FetchTimeInterval seconds. A _lastFetchTime of 0 means none was
    // made yet, so the first one goes out at once.
    if (Now() - _lastFetchTime > FetchTimeInterval || _lastFetchTime == 0.0f) {
        RelayClient::FetchServerTimestamp();
        _lastFetchTime = Now();
    }
}

void BattlefieldMgr::CheckServerTimestamp(std::int32_t serverTime) {
    // The difference is taken in 64 bits because it may not fit in 32: 2000000000 and -2000000000
    // lie 4000000000 apart.
    const std::int64_t skew = std::llabs(static_cast<std::int64_t>(RelayClient::ServerTimestamp()) - serverTime);
    if (skew <= kMaxServerSkewMs)
        return;
    // From here on ServerTimestamp answers from the local offset, even in the message below, since
    // the flag is set first. A later good check does not clear it. The message says that client
    // and server time differ greatly and lists the skew, our timestamp and the server's.
    UseMyServerTimestamp = true;
    engine::Log::Error(
        fmt::format("Room 客户端时间和服务端时间相差巨大 :{} {} {}", skew, ServerTimestamp(), serverTime));
}

void BattlefieldMgr::DebugEventResponse(const engine::ByteDict& table) {
    // Key 0 must hold 1 for the answer to count, and key 1 holds a nested table with the limits.
    if (RoomTable::Read<std::int32_t>(table, 0) != 1 || !GameRoomMgr::Exist())
        return;
    const auto limits = RoomTable::Table(table, 1);
    if (!limits)
        return;
    // LeftTime reads both values from the room, so the new limits count from its next call.
    GameRoomMgr::Inst()->MaxGameTime = RoomTable::Read<std::int32_t>(*limits, CloudMsgKey::MaxGameTime);
    GameRoomMgr::Inst()->OvertimeTime = RoomTable::Read<std::int32_t>(*limits, CloudMsgKey::OverTime);
}

void BattlefieldMgr::CloseBattlefield(const std::string& battleStatusJsonContent) {
    // Passes the room's final status on to be turned into the result, which also ends the battle.
    if (BattleManager::Exist())
        BattleManager::Inst()->CalcGameResult_Online(battleStatusJsonContent);
}

void BattlefieldMgr::GameOverComplete() {
    // Raises the data-ready flag that CalcGameResult_Online lowers when WaitForGameOverComplete is
    // set.
    if (BattleManager::Exist())
        BattleManager::Inst()->OnlineGameOverComplete();
}

} // namespace Zarn
