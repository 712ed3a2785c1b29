#include "game/battle/net/player_agent.h"

#include "engine/scene/game_object.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/field/battlefield_mgr.h"
#include "game/battle/flight/plane_bridge.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/room_helper.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/scene_object_creator.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_kinds.h"

#include <fmt/format.h>

namespace Zarn {

void PlayerAgent::Init(std::uint8_t hashCode, const engine::ByteDict& unitData) {
    PlaneAgent::Init(hashCode, unitData);
    Plane = RoomTable::Read<std::string>(unitData, CloudMsgKey::UnitCode);
    if (const auto cannon = RoomTable::Object<CannonProperty>(unitData, CloudMsgKey::CannonProperty))
        Cannon = cannon->WeaponName;
    if (const auto missile = RoomTable::Object<MissileProperty>(unitData, CloudMsgKey::MissileProperty))
        Missile = missile->WeaponName;
}

void PlayerAgent::UpdateUnitData(engine::ByteDict data) {
    PlaneAgent::UpdateUnitData(std::move(data));
    if (NeedCreateObj() && !Bridge) {
        StartRoutine(InitBoot());
    } else if (IsMyself && !NeedCreateObj() && !Bridge) {
        // Back in a battle with no lives left: nothing to fly, and nothing to rejoin next time.
        RoomHelper::ClearLastRoom();
        if (CameraManager::Exist())
            CameraManager::Inst()->ChangeToTempCamera(false);
    }
}

bool PlayerAgent::IsInactive() const {
    if (IsVirtual)
        return false;
    return BattlefieldMgr::Exist() && BattlefieldMgr::Inst()->IsInactive(Unit::HashCode);
}

engine::Routine PlayerAgent::InitBoot() {
    while (!GameRoomMgr::Exist() || !GameRoomMgr::Inst()->FinishLoadBattlefield)
        co_await engine::NextFrame{};
    if (IsMyself)
        co_await engine::NextFrame{};
    if (Bridge)
        co_return;
    WritePose();
    UnitData.Set(CloudMsgKey::NickName, engine::Value(NickName()));
    UnitData.Set(CloudMsgKey::UnitFlag, engine::Value(std::int32_t{0}));
    if (IsMyself)
        InitBoot_LocalPlayer();
    else if (IsVirtual)
        InitBoot_VirtualPlayer();
    else
        InitBoot_MirrorPlayer();
}

namespace {

std::string SeatName(const char* prefix, std::uint8_t hashCode, const std::string& nickName, const std::string& camp) {
    return fmt::format("{}{}({})[{}]", prefix, hashCode, nickName, camp);
}

} // namespace

void PlayerAgent::InitBoot_LocalPlayer() {
    UnitData.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::Planes));
    UnitHierarchyKeeper* keeper = SceneObjectCreator::CreateLocalPlayer(UnitData);
    if (keeper == nullptr)
        return;
    keeper->GetGameObject().SetName(SeatName("LocalPlayer_", Unit::HashCode, NickName(), CampName()));
    Bind(std::make_shared<LocalPlayerBridge>(*this, *keeper));
}

void PlayerAgent::InitBoot_VirtualPlayer() {
    UnitData.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::RobotPlanes));
    UnitHierarchyKeeper* keeper = SceneObjectCreator::CreateVirtualPlayer(UnitData);
    if (keeper == nullptr)
        return;
    keeper->GetGameObject().SetName(SeatName("VirtualPlayer_", Unit::HashCode, NickName(), CampName()));
    Bind(std::make_shared<Zarn::PlaneBridge>(*this, *keeper));
}

void PlayerAgent::InitBoot_MirrorPlayer() {
    UnitData.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::Planes));
    UnitHierarchyKeeper* keeper = SceneObjectCreator::CreateMirrorPlayer(UnitData);
    if (keeper == nullptr)
        return;
    keeper->GetGameObject().SetName(SeatName("MirrorPlayer_", Unit::HashCode, NickName(), CampName()));
    Bind(std::make_shared<Zarn::PlaneBridge>(*this, *keeper));
}

std::int32_t PlayerAgent::Level() const {
    return RoomTable::Read<std::int32_t>(ActorProperties, CloudMsgKey::Level);
}
std::string PlayerAgent::Avatar() const {
    return RoomTable::Read<std::string>(ActorProperties, CloudMsgKey::UserAvatar);
}
std::int32_t PlayerAgent::Medal() const {
    return RoomTable::Read<std::int32_t>(ActorProperties, CloudMsgKey::Medal);
}
std::string PlayerAgent::TeamName() const {
    return RoomTable::Read<std::string>(ActorProperties, CloudMsgKey::TeamName);
}
std::string PlayerAgent::TeamAvatar() const {
    return RoomTable::Read<std::string>(ActorProperties, CloudMsgKey::TeamAvatar);
}
std::int32_t PlayerAgent::PlayerId() const {
    return RoomTable::Read<std::int32_t>(ActorProperties, CloudMsgKey::PlayerId);
}
std::string PlayerAgent::NickName() const {
    return RoomTable::Read<std::string>(ActorProperties, CloudMsgKey::NickName);
}

} // namespace Zarn
