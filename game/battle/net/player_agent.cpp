/*
 * Builds the plane of a player's seat and reads that player's public data. UpdateUnitData passes
 * each update to the base and starts InitBoot when a plane is wanted and no Bridge exists. That
 * routine waits for the battlefield, completes UnitData and hands over to one of three creators,
 * which make the scene object and bind a bridge to it. The getters read ActorProperties on every
 * call and cache nothing.
 */
#include "game/battle/net/player_agent.h"

#include "engine/base/value_list.h"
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
#include "game/core/data/tag_utils.h"

#include <fmt/format.h>

namespace Zarn {

void PlayerAgent::Init(std::uint8_t hashCode, const engine::ByteDict& unitData) {
    PlaneAgent::Init(hashCode, unitData);
    Plane = RoomTable::Read<std::string>(unitData, CloudMsgKey::UnitCode);
    // Cannon and Missile keep their earlier value when the record is absent, whereas Plane is
    // assigned either way.
    if (const auto cannon = RoomTable::Object<CannonProperty>(unitData, CloudMsgKey::CannonProperty))
        Cannon = cannon->WeaponName;
    if (const auto missile = RoomTable::Object<MissileProperty>(unitData, CloudMsgKey::MissileProperty))
        Missile = missile->WeaponName;
}

void PlayerAgent::UpdateUnitData(engine::ByteDict data) {
    // The dictionary is moved into the base call, so data must not be read after this line.
    PlaneAgent::UpdateUnitData(std::move(data));
    if (NeedCreateObj() && !Bridge) {
        // An update that arrives while an earlier routine is still waiting can start another one,
        // because Bridge is not set yet. The second check of Bridge, inside InitBoot, ends the
        // latecomers.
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
    // Without a battlefield manager the answer is false, so a player is not shown as inactive
    // before the field exists.
    return BattlefieldMgr::Exist() && BattlefieldMgr::Inst()->IsInactive(Unit::HashCode);
}

engine::Routine PlayerAgent::InitBoot() {
    // The manager is looked up again each frame because it may not exist when the routine starts.
    // There is no time limit: the routine waits for as long as the battlefield has not finished
    // loading.
    while (!GameRoomMgr::Exist() || !GameRoomMgr::Inst()->FinishLoadBattlefield)
        co_await engine::NextFrame{};
    // The local player's plane is made one frame later than the others would be after the same
    // wait.
    if (IsMyself)
        co_await engine::NextFrame{};
    // This check has to follow the waits, since a plane may have been bound in the meantime.
    // Nothing below suspends the routine, so the result still holds when the creator runs.
    if (Bridge)
        co_return;
    // The pose, name and flag go into UnitData before a creator runs, because the creators pass
    // that dictionary on to SceneObjectCreator.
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

// Prefix "MirrorPlayer_", hash code 3, nickname Ace and camp Red give "MirrorPlayer_3(Ace)[Red]".
std::string SeatName(const char* prefix, std::uint8_t hashCode, const std::string& nickName, const std::string& camp) {
    return fmt::format("{}{}({})[{}]", prefix, hashCode, nickName, camp);
}

} // namespace

void PlayerAgent::InitBoot_LocalPlayer() {
    UnitData.Set(CloudMsgKey::SpecificType, engine::Value(SpecificType::Planes));
    UnitHierarchyKeeper* keeper = SceneObjectCreator::CreateLocalPlayer(UnitData);
    // Without a keeper nothing is bound, so the agent stays without a plane and a later
    // UpdateUnitData can try again. The other two creators behave the same way.
    if (keeper == nullptr)
        return;
    keeper->GetGameObject().SetName(SeatName("LocalPlayer_", Unit::HashCode, NickName(), CampName()));
    // Only the local seat gets a LocalPlayerBridge; computer-driven and mirrored seats use the
    // plain PlaneBridge.
    Bind(std::make_shared<LocalPlayerBridge>(*this, *keeper));
}

void PlayerAgent::InitBoot_VirtualPlayer() {
    // The type is the one value in UnitData that sets a computer pilot apart here: local and
    // mirrored players both use Planes.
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

std::string PlayerAgent::PlayerTag() const {
    return TagUtils::Encode(PlayerId(), 9);
}

namespace {

// The elements of a list under the key that have the wanted kind; none for anything else.
template <typename T>
std::vector<T> ReadList(const engine::ByteDict& table, std::uint8_t key) {
    std::vector<T> out;
    const engine::Value* v = table.Find(key);
    // A null list stands for a missing key as well as for a value that is not a list, so both give
    // an empty result.
    const auto list = v != nullptr ? v->AsList() : nullptr;
    if (!list)
        return out;
    for (const engine::Value& element : *list) {
        if constexpr (std::is_same_v<T, std::string>) {
            // Elements of another kind are skipped without an error. The result can therefore be
            // shorter than the stored list, and its positions need not match.
            if (element.Is<std::string>())
                out.push_back(element.Get<std::string>());
        } else if (const auto n = element.IsInteger() ? element.TryToInt64() : std::nullopt) {
            out.push_back(static_cast<T>(*n));
        }
    }
    return out;
}

} // namespace

std::vector<std::int32_t> PlayerAgent::Premium() const {
    return ReadList<std::int32_t>(ActorProperties, CloudMsgKey::Premiums);
}

std::vector<std::string> PlayerAgent::StrengthenEquip() const {
    return ReadList<std::string>(ActorProperties, CloudMsgKey::StrengthEquip);
}

} // namespace Zarn
