#include "game/battle/units/scene_object_creator.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/log.h"
#include "engine/scene/game_object.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_manager.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/startup/loader.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

template <typename Property>
std::string WeaponName(const engine::ByteDict& table, std::uint8_t key) {
    const engine::Value* value = table.Find(key);
    const auto property = value ? value->AsObject<Property>() : nullptr;
    return property ? property->WeaponName : std::string();
}

engine::Vector3 VectorOf(const engine::ByteDict& table, std::uint8_t key) {
    const engine::Value* value = table.Find(key);
    return value ? value->TryGet<engine::Vector3>().value_or(engine::Vector3()) : engine::Vector3();
}

Coord CoordOf(const engine::ByteDict& table) {
    return {VectorOf(table, CloudMsgKey::Position), VectorOf(table, CloudMsgKey::Rotation)};
}

engine::GameObject& Place(const engine::SceneTemplate& source, const Coord& coord) {
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(source);
    object.GetTransform().SetPosition(coord.Position);
    object.GetTransform().SetRotation(engine::Quaternion::Euler(coord.Angle));
    return object;
}

UnitHierarchyKeeper* Initialised(UnitHierarchyKeeper* keeper, const engine::ByteDict& table) {
    if (keeper == nullptr)
        return nullptr;
    if (!keeper->Manager)
        keeper->FillMissingReferences();
    if (UnitManager* manager = keeper->Manager.Get())
        manager->InitUnitManager(table);
    else
        engine::Log::Error("SceneObjectCreator : the unit's template has no UnitManager");
    return keeper;
}

void SetKinds(engine::ByteDict& table, UnitType unitType, SpecificType specificType) {
    table.Set(CloudMsgKey::UnitType, engine::Value(unitType));
    table.Set(CloudMsgKey::SpecificType, engine::Value(specificType));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(0));
}

} // namespace

const char* SceneObjectCreator::EtcUnitTemplate(SpecificType specificType) {
    switch (specificType) {
    case SpecificType::BalloonBomb:
        return "BalloonBomb";
    case SpecificType::AAGun:
        return "AAGun";
    case SpecificType::AAMissile:
        return "AAMissile";
    default:
        return "RadarUnit";
    }
}

UnitHierarchyKeeper* SceneObjectCreator::InstantiatePlayerPlane(const std::string& plane, const std::string& cannon,
                                                                const std::string& missile, const Coord& coord) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    const std::string planeName = codes->GetPlaneName(plane);
    const std::string templateName = codes->GetPlaneTemplateName(planeName);
    const auto model = Loader::PlayerPlaneTemplateLoader(templateName);
    const auto frame = Loader::GameEctTemplateLoader("Player");
    if (!model || !frame) {
        engine::Log::Error(fmt::format("{0} not exit ", plane));
        return nullptr;
    }
    engine::GameObject& object = Place(*frame, coord);
    // PENDING(battle/flight): the frame's PlayerPlaneHierarchyKeeper hangs the model under its
    // EccentricWheel with the rotation follower and runs its SetUp with plane, weapons and model.
    (void)cannon;
    (void)missile;
    return object.GetComponent<UnitHierarchyKeeper>();
}

UnitHierarchyKeeper* SceneObjectCreator::InstantiateAIPlane(const std::string& plane, SpecificType specificType,
                                                            const std::string& cannon, const std::string& missile,
                                                            const Coord& coord) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    // PENDING(battle/flight/ai): boss planes take their boss plane name.
    const std::string planeName = codes->GetPlaneName(plane);
    const auto source = Loader::OtherPlaneTemplateLoader(codes->GetPlaneTemplateName(planeName));
    if (!source) {
        engine::Log::Error(fmt::format("{0} not exit ", plane));
        return nullptr;
    }
    engine::GameObject& object = Place(*source, coord);
    // PENDING(battle/flight/ai): the AIPlaneHierarchyKeeper's SetUp with plane, names, kind and weapons.
    (void)specificType;
    (void)cannon;
    (void)missile;
    return object.GetComponent<UnitHierarchyKeeper>();
}

UnitHierarchyKeeper* SceneObjectCreator::CreateLocalPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::PlayerPlane, SpecificType::Planes);
    UnitHierarchyKeeper* keeper =
        InstantiatePlayerPlane(plane, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                               WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table));
    // PENDING(battle/camera): the camera manager's main camera becomes the keeper's main camera.
    return Initialised(keeper, table);
}

UnitHierarchyKeeper* SceneObjectCreator::CreateMirrorPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::RemotePlayerPlane, SpecificType::Planes);
    UnitHierarchyKeeper* keeper =
        InstantiateAIPlane(plane, SpecificType::Planes, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                           WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table));
    // PENDING(battle/flight/ai): destroy the keeper's AI control: the puppet follows network data.
    return Initialised(keeper, table);
}

UnitHierarchyKeeper* SceneObjectCreator::CreateVirtualPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::AIPlane, SpecificType::RobotPlanes);
    return Initialised(InstantiateAIPlane(plane, SpecificType::RobotPlanes,
                                          WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                                          WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty),
                                          CoordOf(table)),
                       table);
}

UnitHierarchyKeeper* SceneObjectCreator::CreateUnit(engine::ByteDict& table) {
    switch (RoomTable::Read(table, CloudMsgKey::SpecificType, SpecificType::None)) {
    case SpecificType::Planes:
    case SpecificType::RobotPlanes:
    case SpecificType::BossPlanes:
        return CreateNpcPlane(table);
    case SpecificType::BalloonBomb:
    case SpecificType::AAGun:
    case SpecificType::AAMissile:
    case SpecificType::RadarUnit:
        return CreatEtcUnit(table);
    case SpecificType::Pilotless:
        return CreatePilotless(table);
    default:
        return nullptr;
    }
}

UnitHierarchyKeeper* SceneObjectCreator::CreateNpcPlane(engine::ByteDict& table) {
    const auto specific = RoomTable::Read(table, CloudMsgKey::SpecificType, SpecificType::Planes);
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::AIPlane));
    return Initialised(
        InstantiateAIPlane(plane, specific, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                           WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table)),
        table);
}

UnitHierarchyKeeper* SceneObjectCreator::CreatEtcUnit(engine::ByteDict& table) {
    const auto specific = RoomTable::Read(table, CloudMsgKey::SpecificType, SpecificType::None);
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::Etc));
    const char* name = EtcUnitTemplate(specific);
    const auto source = Loader::EtcUnitTemplateLoader(name);
    if (!source) {
        engine::Log::Error(fmt::format("{0} not exit ", name));
        return nullptr;
    }
    engine::GameObject& object = Place(*source, CoordOf(table));
    return Initialised(object.GetComponent<UnitHierarchyKeeper>(), table);
}

UnitHierarchyKeeper* SceneObjectCreator::CreatePilotless(engine::ByteDict& table) {
    const auto source = Loader::EtcUnitTemplateLoader("P1");
    if (!source) {
        engine::Log::Error("P1 not exit ");
        return nullptr;
    }
    engine::GameObject& object = Place(*source, CoordOf(table));
    // PENDING(battle/flight/ai): the AIPlaneHierarchyKeeper's SetUp with "P1", Pilotless and the weapons.
    const std::string name = "Pilotless_" + std::to_string(object.GetInstanceId());
    object.SetName(name);
    table.Set(CloudMsgKey::UnitCode, engine::Value(name));
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::Etc));
    return Initialised(object.GetComponent<UnitHierarchyKeeper>(), table);
}

} // namespace Zarn
