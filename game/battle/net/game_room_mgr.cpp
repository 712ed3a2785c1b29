/*
 * Takes a battle room from its start event to its close and, for a team, on to the next group.
 * StartLoadBattlefield copies the room's tables into the fields, waits at the load gate and loads
 * the transition scene; the scene callbacks then report progress to the room and start the clock.
 * CloseGame shuts the battlefield and lets the group master open a new group, which members join
 * through PrepareToRejoinGroup. Flags such as GameClosed and LoadingSceneUnloaded tie these
 * routines together across frames, so the order in which they are set matters.
 */
#include "game/battle/net/game_room_mgr.h"

#include "game/battle/net/room_helper.h"

#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/field/level3.h"
#include "game/battle/net/cloud_msg_bridge.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/plane_event_code.h"
#include "game/battle/net/room_client.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_table.h"
#include "game/battle/net/unit_actor_nr_mgr.h"
#include "game/battle/units/unit.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/profiles/reputation_profile.h"
#include "game/planes/weapons/weapon_profile.h"
#include "game/realtime/groups/group_mgr.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

using engine::RelayClient;

void Raise(std::uint8_t code) {
    RoomClient::RaiseEvent(code, engine::Value(), true);
}

constexpr const char* kGroupRetainFail = "GroupRetainFail";

bool ReputationAllowsBattle() {
    return ProfileMgr::Get<ReputationProfile>()->CanBattle();
}

} // namespace

// The object has to outlive scene changes: the battle load uses LoadSceneMode::Single, which would
// otherwise destroy it together with its running routines.
void GameRoomMgr::Construct() {
    engine::Object::DontDestroyOnLoad(&GetGameObject());
    GetGameObject().SetName("GameRoomMgr");
    engine::SceneManager::SceneLoaded() += {this, &GameRoomMgr::OnSceneLoaded};
    engine::SceneManager::SceneUnloaded() += {this, &GameRoomMgr::OnSceneUnloaded};
}

void GameRoomMgr::Release() {
    engine::SceneManager::SceneLoaded() -= {this, &GameRoomMgr::OnSceneLoaded};
    engine::SceneManager::SceneUnloaded() -= {this, &GameRoomMgr::OnSceneUnloaded};
}

std::string GameRoomMgr::TerrainSceneName() const {
    return ToString(_terrainName);
}

// An empty dictionary stands in for a missing group table, so defaults such as Tutorial and HL
// then apply. TerritoryId changes only in Territory mode, and MyCamp and MyActMode only when an
// actor entry carries this device's client id; otherwise they keep their earlier values.
void GameRoomMgr::ReadRoom(const engine::ByteDict& data) {
    const engine::RelayRoom* room = RelayClient::CurrentRoom();
    RoomName = room ? room->Name() : std::string();
    const auto game = RoomTable::Table(data, CloudMsgKey::GroupProperties);
    _gameProperties = game ? *game : engine::ByteDict{};
    ActorsProperties = RoomTable::Tables(data, CloudMsgKey::ActorProperties);

    const engine::ByteDict& g = _gameProperties;
    const engine::Value* mapPos = g.Find(CloudMsgKey::MapPosId);
    MapPosId = mapPos && mapPos->Is<std::string>() ? std::optional(mapPos->Get<std::string>()) : std::nullopt;
    Stage = RoomTable::Read<std::int32_t>(g, CloudMsgKey::Stage);
    ActMode = RoomTable::Read(g, CloudMsgKey::ActMode, Zarn::ActMode::None);
    OvertimeTime = RoomTable::Read<std::int32_t>(g, CloudMsgKey::OverTime);
    _gameMode = RoomTable::Read(g, CloudMsgKey::GameMode, GameMode::Tutorial);
    MaxGameTime = RoomTable::Read<std::int32_t>(g, CloudMsgKey::MaxGameTime);
    _terrainName = RoomTable::Read(g, CloudMsgKey::Terrain, TerrainName::HL);
    IsFriendlyBattle = RoomTable::Read<bool>(g, CloudMsgKey::IsFriendlyBattle);
    AutoStart = RoomTable::Read<bool>(g, CloudMsgKey::AutoStart);
    // One room value sets two flags with different lives: StartLoadBattlefield clears
    // NeedReloadTerrainScene once it goes on to reload, while IsRematch is left as read.
    IsRematch = NeedReloadTerrainScene = RoomTable::Read<bool>(g, CloudMsgKey::Rematch);
    if (_gameMode == GameMode::Territory)
        TerritoryId = RoomTable::Read<std::int32_t>(g, CloudMsgKey::TerritoryId);

    for (const auto& actor : ActorsProperties) {
        const std::string clientId = RoomTable::Read<std::string>(*actor, CloudMsgKey::ClientId);
        if (actor->Contains(CloudMsgKey::HashCode))
            HashCodeMgr::Update(RoomTable::Read<std::uint8_t>(*actor, CloudMsgKey::HashCode), clientId);
        if (clientId == RoomPlugin::LocalClientId()) {
            MyCamp = RoomTable::Read(*actor, CloudMsgKey::Camp, Camp::Null);
            MyActMode = RoomTable::Read(*actor, CloudMsgKey::ActMode, Zarn::ActMode::None);
        }
    }
}

// The data is a copy because a routine can outlive its caller's dictionary. The game is marked
// started before the wait, so IsInBattle is already true while the gate is shut.
engine::Routine GameRoomMgr::StartLoadBattlefield(engine::ByteDict data) {
    ReadRoom(data);
    StartGame();
    // Reset opens the gate itself, so an open gate alone doesn't tell whether to load. With a
    // count of 3 kept here, a Reset during the wait makes it 4, and the mismatch ends the routine.
    const std::uint32_t resets = _resetCount;
    co_await engine::WaitUntil{[this] { return CanLoadBattlefield; }};
    if (resets != _resetCount) {
        engine::Log::Warning("StartLoadBattlefield : the battle was reset at the load gate; nothing is loaded");
        co_return;
    }

    const std::string terrain = TerrainSceneName();
    engine::Log::Info("StartLoadBattlefield : " + terrain);
    FinishLoadBattlefield = false;
    if (engine::SceneManager::GetSceneByName(terrain).IsLoaded()) {
        // With the terrain already in place no scene will load, so no scene callback comes: the
        // reconnect reports the battle scene itself.
        if (!NeedReloadTerrainScene) {
            FinishLoadBattlefield = true;
            Raise(PlaneEventCode::BattleSceneLoaded);
            // If the transition scene is still up, its unloading reports this and starts the clock
            // through OnSceneUnloaded instead.
            if (LoadingSceneUnloaded) {
                Raise(PlaneEventCode::LoadingSceneUnloaded);
                StartBattleClock();
            }
            co_return;
        }
        NeedReloadTerrainScene = false;
    }

    // A battle loaded anew starts its weapon use afresh: the server has charged the last one's.
    // A reconnect to the running battle returned above, keeping what this one has used.
    if (const auto weapons = ProfileMgr::WeaponProfile())
        weapons->PrepareOnlineBattle(false);
    // Room messages are held back while the scenes change, because the battle objects they concern
    // are not there yet; OnSceneLoaded lets them flow again once the terrain scene is in.
    RelayClient::SetMessageQueueRunning(false);
    LoadingSceneUnloaded = false;
    Level3::NextLevel = Level3::kBattleScene;
    try {
        engine::SceneManager::LoadScene(kLoadingScene, engine::LoadSceneMode::Single);
    } catch (const engine::Error& error) {
        // The battle cannot start: let the room's events flow again and go back.
        RelayClient::SetMessageQueueRunning(true);
        engine::Log::Error(
            fmt::format("StartLoadBattlefield : the scene {} failed to load: {}", kLoadingScene, error.what()));
        // The way back to the hangar leads through this same scene, so the player stays where the
        // scene change failed, in the hangar, with the error logged.
    }
}

void GameRoomMgr::StartGame() {
    GameClosed = false;
    GameStarted = true;
}

void GameRoomMgr::OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode) {
    if (mode == engine::LoadSceneMode::Additive)
        engine::SceneManager::SetActiveScene(scene);
    if (scene.GetName() == TerrainSceneName()) {
        RelayClient::SetMessageQueueRunning(true);
        Raise(PlaneEventCode::BattleSceneLoaded);
    }
}

// The flag is set before the first wait, so a second call made while the transition scene unloads
// returns at once. Setting it also releases a member waiting in Co_PrepareToRejoinGroup.
engine::Routine GameRoomMgr::CloseGame(std::string battleStatus) {
    if (GameClosed)
        co_return;
    GameClosed = true;
    // The battle is over: a game started again goes to the hangar, not back into a finished room
    // whose referee has nothing left to load.
    RoomHelper::ClearLastRoom();
    co_await UnloadLoadingScene();
    if (BattlefieldMgr::Exist())
        BattlefieldMgr::Inst()->CloseBattlefield(battleStatus);
    const engine::ByteDict* player = PlayerActorProperties();
    IsMasterClient = player != nullptr && RoomTable::Read<bool>(*player, CloudMsgKey::IsGroupMaster);
    PrepareToCreateGroup();
}

// The pointer leads into the player's unit, so it lasts no longer than that unit and should be
// fetched again after a wait rather than kept across it.
const engine::ByteDict* GameRoomMgr::PlayerActorProperties() const {
    // Without the battlefield manager or its player unit (the game ended before the units joined)
    // there are none.
    if (!BattlefieldMgr::Exist())
        return nullptr;
    const Unit* player = BattlefieldMgr::Inst()->Player.Get();
    return player != nullptr ? &player->ActorProperties : nullptr;
}

// Lets the master of a group of two or more open a new group after the battle and send the members
// its id. Friendly battles qualify in any mode; others need 2v2 or 4v4, no act mode and no
// automatic start.
void GameRoomMgr::PrepareToCreateGroup() {
    const bool teamBattle = !AutoStart && ActMode == Zarn::ActMode::None &&
                            (_gameMode == GameMode::PVP_2v2 || _gameMode == GameMode::PVP_4v4);
    if (!IsFriendlyBattle && !teamBattle)
        return;
    if (!RelayClient::InRoom()) {
        engine::Log::Info("游戏结束,已不再房间中,不会重新进入组队房间");
        return;
    }
    // Without the player's unit (the game ended before the units joined) there is no group.
    const engine::ByteDict* player = PlayerActorProperties();
    if (player == nullptr)
        return;
    // A missing count is read as 1, a player alone, and so ends here. IsMasterClient has to be set
    // before this call, as CloseGame does.
    if (RoomTable::Read<std::int32_t>(*player, CloudMsgKey::PlayerCountInGroup, 1) < 2 || !IsMasterClient)
        return;
    if (!ReputationAllowsBattle() && !IsFriendlyBattle) {
        SGData::Put(kGroupRetainFail, engine::Value(1), SGData::DataScope::Game);
        return;
    }
    const std::string groupId = Realtime::GroupMgr::NewGroupId();
    engine::ValueDict extra;
    if (IsFriendlyBattle)
        extra.Set("camp", static_cast<std::uint8_t>(RoomTable::Read(*player, CloudMsgKey::Camp, Camp::Null)));
    // The hash and the id are copied into the callback, which runs after the request ends, when
    // the player's unit may be gone.
    const std::int32_t hash = RoomTable::Read<std::int32_t>(*player, CloudMsgKey::GroupIdHashCode);
    Realtime::GroupMgr::GroupAutoMatch(static_cast<std::int32_t>(_gameMode), 0, 0, IsFriendlyBattle, false, groupId,
                                       RoomTable::Read<std::string>(*player, CloudMsgKey::Plane), std::move(extra))
        .Then([hash, groupId](const engine::Task<Realtime::CommandResult>& done) {
            // The members are told only once the group exists, so a failed request sends them
            // nothing.
            if (!done.Result().Success())
                return;
            engine::ByteDict table;
            table.Set(CloudMsgKey::GroupIdHashCode, engine::Value(hash));
            table.Set(CloudMsgKey::GroupId, engine::Value(groupId));
            RoomClient::RaiseEvent(PlaneEventCode::PrepareToRejoinGroup,
                                   engine::Value(std::make_shared<engine::ByteDict>(std::move(table))), true);
            RelayClient::SendOutgoingCommands();
        });
}

void GameRoomMgr::PrepareToRejoinGroup(const engine::ByteDict& data) {
    engine::Log::Info("收到组队保留信息");
    StartRoutine(Co_PrepareToRejoinGroup(data));
}

engine::Routine GameRoomMgr::Co_PrepareToRejoinGroup(engine::ByteDict data) {
    // The members follow their master only from a battle.
    if (!BattlefieldMgr::Exist())
        co_return;
    // The master's message can arrive while this client's battle is still running, so the join
    // waits for its own close.
    co_await engine::WaitUntil{[this] { return GameClosed; }};
    if (!IsFriendlyBattle && !ReputationAllowsBattle()) {
        SGData::Put(kGroupRetainFail, engine::Value(1), SGData::DataScope::Game);
        co_return;
    }
    const engine::ByteDict* player = PlayerActorProperties();
    if (player == nullptr)
        co_return;
    // A battle room can hold several groups, told apart by this hash. If the message carries 7, a
    // player with 7 joins and one with 9 stops here.
    if (RoomTable::Read<std::int32_t>(*player, CloudMsgKey::GroupIdHashCode) !=
        RoomTable::Read<std::int32_t>(data, CloudMsgKey::GroupIdHashCode))
        co_return;
    const engine::Value* group = data.Find(CloudMsgKey::GroupId);
    const std::uint8_t camp = static_cast<std::uint8_t>(
        IsFriendlyBattle ? RoomTable::Read(*player, CloudMsgKey::Camp, Camp::Null) : Camp::Null);
    Realtime::GroupMgr::JoinGroupMatch(group != nullptr ? group->ToString() : std::string(), 0, 0, camp, false,
                                       RoomTable::Read<std::string>(*player, CloudMsgKey::Plane))
        .Then([](const engine::Task<Realtime::CommandResult>&) {});
}

void GameRoomMgr::SetCanLoadBattlefield(bool canLoad) {
    engine::Log::Info(fmt::format("<color=red>SetCanLoadBattlefield : {}</color>", canLoad ? "True" : "False"));
    CanLoadBattlefield = canLoad;
}

// Abandons the battle: routines stop, and the raised count turns away a start-load that is still
// waiting when the gate opens below. Mode, terrain and stage keep their values.
void GameRoomMgr::Reset() {
    StopAllRoutines();
    ++_resetCount;
    GameClosed = false;
    GameStarted = false;
    SetCanLoadBattlefield(true);
    IsFriendlyBattle = false;
    NeedReloadTerrainScene = false;
    ActorsProperties.clear();
    RoomName.clear();
    UnitActorNrMgr::Reset();
    HashCodeMgr::ReleaseUnitCodes();
    CloudMsgBridge_Offline::ForgetAppliedDamage();
}

// Lighter than Reset: the room name, the actors' properties, the hash codes, the reset count and
// the gate stay as they are.
void GameRoomMgr::Rematch() {
    StopAllRoutines();
    GameClosed = false;
    GameStarted = false;
    UnitActorNrMgr::Reset();
}

void GameRoomMgr::OnJoinedBattlefield() {
    if (!LoadingSceneUnloaded)
        StartRoutine(UnloadLoadingScene());
}

void GameRoomMgr::StartBattleClock() {
    // The server's time, when it came first, stays.
    if (BattlefieldMgr::Exist() && !BattlefieldMgr::Inst()->GameTimeInited())
        BattlefieldMgr::Inst()->SetGameTime(0);
}

engine::Routine GameRoomMgr::UnloadLoadingScene() {
    const engine::Scene loading = engine::SceneManager::GetSceneByName(kLoadingScene);
    if (!loading.IsLoaded())
        co_return;
    // The transition scene stays until its display has ended and the current frame is drawn, so it
    // isn't removed in the middle of a frame.
    co_await engine::WaitUntil{[this] { return LoadingScnenDisplyEnd; }};
    co_await engine::WaitForEndOfFrame{};
    const auto unload = engine::SceneManager::UnloadSceneAsync(loading);
    if (unload)
        co_await engine::WaitUntil{[unload] { return unload->IsDone(); }};
}

void GameRoomMgr::OnSceneUnloaded(engine::Scene scene) {
    if (BattlefieldMgr::Exist() && IsInBattle() && scene.GetName() == kLoadingScene)
        StartRoutine(OnSceneUnloaded_Routine());
}

// FinishLoadBattlefield is set last, so code that waits for it finds the event raised and the
// clock started.
engine::Routine GameRoomMgr::OnSceneUnloaded_Routine() {
    LoadingSceneUnloaded = true;
    Raise(PlaneEventCode::LoadingSceneUnloaded);
    StartBattleClock();
    FinishLoadBattlefield = true;
    co_return;
}

} // namespace Zarn
