/*
 * Builds scene objects for units from parameter tables, by joining a frame template to a
 * separately loaded model. The Create methods read the codes, weapons and place from the table,
 * write the type keys back into it, and hand the work to a method that instantiates the frame and
 * hangs the model on it. The finished keeper then passes through Initialised, which gives the
 * table to the unit's manager. That step comes last because the manager needs both a complete
 * hierarchy and a complete table. A null keeper means the unit could not be made.
 */
#include "game/battle/units/scene_object_creator.h"

#include "engine/assets/model_asset.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/battle/flight/ai/ai_control.h"
#include "game/battle/flight/ai/ai_plane_hierarchy_keeper.h"
#include "game/battle/flight/ground/virtual_barrel.h"
#include "game/battle/flight/player_plane_hierarchy_keeper.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/net/cannon_property.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/missile_property.h"
#include "game/battle/net/room_table.h"
#include "game/battle/units/unit_hierarchy_keeper.h"
#include "game/battle/units/unit_layer.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_code_mgr.h"

#include <fmt/format.h>

namespace Zarn {

namespace {

constexpr const char* kPlaneModelBundle = "plane/playerprefab.ab";
constexpr const char* kPlayerFrame = "Player";
constexpr const char* kAIPlaneFrame = "AIPlane";
// Behind and above the plane, on the frame's camera rig.
constexpr engine::Vector3 kChaseCamera{0.0f, 5.0f, -26.0f};
constexpr const char* kEtcUnitModelBundle = "plane/etcunits.ab";
constexpr const char* kDroneModel = "Drone";

// Gives an empty name when the key is absent or holds something other than the expected property
// type, so a unit without that weapon is still created.
template <typename Property>
std::string WeaponName(const engine::ByteDict& table, std::uint8_t key) {
    const engine::Value* value = table.Find(key);
    const auto property = value ? value->AsObject<Property>() : nullptr;
    return property ? property->WeaponName : std::string();
}

// A missing key or a value of another type falls back to a default vector, so a table without
// coordinates still yields a usable Coord.
engine::Vector3 VectorOf(const engine::ByteDict& table, std::uint8_t key) {
    const engine::Value* value = table.Find(key);
    return value ? value->TryGet<engine::Vector3>().value_or(engine::Vector3()) : engine::Vector3();
}

Coord CoordOf(const engine::ByteDict& table) {
    return {VectorOf(table, CloudMsgKey::Position), VectorOf(table, CloudMsgKey::Rotation)};
}

// Puts a new instance of the frame at the unit's place. The rotation arrives as Euler angles and
// becomes a quaternion here, before any model is attached, so the model takes up the frame's pose.
engine::GameObject& Place(const engine::SceneTemplate& source, const Coord& coord) {
    engine::GameObject& object = engine::TemplateInstantiator::Instantiate(source);
    object.GetTransform().SetPosition(coord.Position);
    object.GetTransform().SetRotation(engine::Quaternion::Euler(coord.Angle));
    return object;
}

// Last step of the Create methods. It passes null straight through, so callers can wrap an
// instantiation without checking it first. The table must already carry its final type keys, since
// the manager is initialised from it here.
UnitHierarchyKeeper* Initialised(UnitHierarchyKeeper* keeper, const engine::ByteDict& table) {
    if (keeper == nullptr)
        return nullptr;
    // A keeper whose manager was not linked in the template gets one chance to find its references
    // before the manager is needed.
    if (!keeper->Manager)
        keeper->FillMissingReferences();
    if (UnitManager* manager = keeper->Manager.Get())
        manager->InitUnitManager(table);
    else
        engine::Log::Error("SceneObjectCreator : the unit's template has no UnitManager");
    // The keeper is returned even when no manager was found; that case is only logged, so a
    // non-null result does not prove that the manager was initialised.
    return keeper;
}

// Used for planes that stand for a player, real or virtual. It overwrites whatever kinds and flag
// the table held, whereas the paths behind CreateUnit keep the table's own specific type and flag.
void SetKinds(engine::ByteDict& table, UnitType unitType, SpecificType specificType) {
    table.Set(CloudMsgKey::UnitType, engine::Value(unitType));
    table.Set(CloudMsgKey::SpecificType, engine::Value(specificType));
    table.Set(CloudMsgKey::UnitFlag, engine::Value(0));
}

} // namespace

// Names the frame, not the model; EtcUnitModel names the model, and the two differ for some kinds.
// Any type not listed, None included, gets the radar unit's frame.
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

// Builds the local player's plane without initialising its manager, which CreateLocalPlayer does
// afterwards. The unit code leads to a plane name and that to a template name; the last one
// selects the model, while the frame is the same for every plane.
UnitHierarchyKeeper* SceneObjectCreator::InstantiatePlayerPlane(const std::string& plane, const std::string& cannon,
                                                                const std::string& missile, const Coord& coord) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    const std::string planeName = codes->GetPlaneName(plane);
    const std::string templateName = codes->GetPlaneTemplateName(planeName);
    const auto model = ABManager::LoadAsset<engine::ModelAsset>(kPlaneModelBundle, templateName);
    const auto frame = Loader::GameEctTemplateLoader(kPlayerFrame);
    // Both assets are checked before anything is placed, so a failed load leaves no half-built
    // object in the scene.
    if (!model || !frame) {
        engine::Log::Error(fmt::format("{0} not exit ", plane));
        return nullptr;
    }
    engine::GameObject& object = Place(*frame, coord);
    auto* keeper = object.GetComponent<PlayerPlaneHierarchyKeeper>();
    if (keeper == nullptr) {
        engine::Log::Error("SceneObjectCreator : the player's frame has no PlayerPlaneHierarchyKeeper");
        return nullptr;
    }
    // The model hangs under the frame's innermost anchor, which the manoeuvres turn.
    engine::Transform* anchor = keeper->Model ? keeper->Model.Get() : &object.GetTransform();
    engine::GameObject& shape = model->Instantiate(anchor);
    JoinUnitLayer(shape, object.GetLayer());
    auto* templateKeeper = shape.GetComponent<PlayerPlaneTemplateHierarchyKeeper>();
    if (templateKeeper == nullptr) {
        engine::Log::Error(fmt::format("{0} not exit ", templateName));
        return nullptr;
    }
    // SetUp needs the template keeper that sits on the model, so it can run only after the model
    // has been instantiated and that component found.
    keeper->SetUp(plane, planeName, templateName, cannon, missile, *templateKeeper);
    // The chase camera rests here until the flight starts, when the plane's flight parameters
    // move it to the plane's own place behind it.
    if (!keeper->MainCamera)
        keeper->MainCamera = object.GetComponentInChildren<engine::Camera>(true);
    if (engine::Camera* camera = keeper->MainCamera.Get())
        camera->GetTransform().SetLocalPosition(kChaseCamera);
    return keeper;
}

// Resolves the model through GetPlaneName, the same route InstantiateAIPlane takes for every type
// except BossPlanes. The loaded assets are not kept here; the calls are made for their loading
// alone.
void SceneObjectCreator::PreloadAIPlane(const std::string& plane) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    Loader::OtherPlaneTemplateLoader(kAIPlaneFrame);
    ABManager::LoadAsset<engine::ModelAsset>(kPlaneModelBundle,
                                             codes->GetPlaneTemplateName(codes->GetPlaneName(plane)));
}

// Builds planes that the local player does not fly, remote players' included. The caller still has
// to initialise the manager, and a mirror also has to lose its pilot.
UnitHierarchyKeeper* SceneObjectCreator::InstantiateAIPlane(const std::string& plane, SpecificType specificType,
                                                            const std::string& cannon, const std::string& missile,
                                                            const Coord& coord) {
    const auto codes = CfgDataCollection::GetPlaneCodeMgr();
    // Boss codes have a name lookup of their own; after it, both kinds share the same step from
    // plane name to template name. A wrong specific type would therefore look the code up in the
    // wrong place.
    const std::string planeName =
        specificType == SpecificType::BossPlanes ? codes->GetBossPlaneName(plane) : codes->GetPlaneName(plane);
    const std::string templateName = codes->GetPlaneTemplateName(planeName);
    // Every computer plane shares one frame (pilot, action, sound); its model is the plane's own.
    const auto frame = Loader::OtherPlaneTemplateLoader(kAIPlaneFrame);
    const auto model = ABManager::LoadAsset<engine::ModelAsset>(kPlaneModelBundle, templateName);
    if (!frame || !model) {
        engine::Log::Error(fmt::format("{0} not exit ", plane));
        return nullptr;
    }
    engine::GameObject& object = Place(*frame, coord);
    auto* keeper = object.GetComponent<AIPlaneHierarchyKeeper>();
    if (keeper == nullptr) {
        engine::Log::Error("SceneObjectCreator : the computer plane's frame has no AIPlaneHierarchyKeeper");
        return nullptr;
    }
    // The model goes under the keeper's Model anchor when the frame has one, else directly on the
    // frame's root.
    engine::Transform* fighter = keeper->Model ? keeper->Model.Get() : &object.GetTransform();
    JoinUnitLayer(model->Instantiate(fighter), object.GetLayer());
    // Runs once the model is in place, so the search covers the whole hierarchy, and before SetUp,
    // which works on the filled keeper.
    keeper->FillMissingReferences();
    keeper->SetUp(plane, planeName, templateName, specificType, cannon, missile);
    return keeper;
}

// The table is changed in place: afterwards it names a PlayerPlane with flag 0, whatever it held
// before. UnitType::PlayerPlane is also what BattlefieldUnitsMgr looks for when it picks out the
// player's unit.
UnitHierarchyKeeper* SceneObjectCreator::CreateLocalPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::PlayerPlane, SpecificType::Planes);
    UnitHierarchyKeeper* keeper =
        InstantiatePlayerPlane(plane, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                               WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table));
    return Initialised(keeper, table);
}

// Uses the computer planes' frame for a remote human player, so the pilot that comes with that
// frame has to be taken off before the unit is initialised.
UnitHierarchyKeeper* SceneObjectCreator::CreateMirrorPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::RemotePlayerPlane, SpecificType::Planes);
    UnitHierarchyKeeper* keeper =
        InstantiateAIPlane(plane, SpecificType::Planes, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                           WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table));
    // Another player flies this plane: the puppet follows network data only, never a pilot here.
    if (auto* planeKeeper = dynamic_cast<AIPlaneHierarchyKeeper*>(keeper)) {
        // Destroyed at once rather than through the ordinary Destroy, so that the pilot is already
        // gone when Initialised runs below. If the plane could not be made, the cast gives null
        // and this step is skipped.
        if (AIControl* pilot = planeKeeper->Control.Get())
            engine::Object::DestroyImmediate(pilot);
        // Clears the keeper's link as well, so later code that tests Control finds no pilot
        // instead of a destroyed one.
        planeKeeper->Control.Reset();
    }
    return Initialised(keeper, table);
}

// Builds the same kind of plane as a mirror but leaves the pilot on it, and marks it as
// RobotPlanes so that it can be told from a real player's plane.
UnitHierarchyKeeper* SceneObjectCreator::CreateVirtualPlayer(engine::ByteDict& table) {
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    SetKinds(table, UnitType::AIPlane, SpecificType::RobotPlanes);
    return Initialised(InstantiateAIPlane(plane, SpecificType::RobotPlanes,
                                          WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                                          WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty),
                                          CoordOf(table)),
                       table);
}

// A table without a specific type reads as None and ends in the default branch, which returns null
// without logging.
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

// Only the unit type is written. The specific type stays as given, so a BossPlanes table keeps its
// kind and uses the boss name lookup. The Planes fallback matters only for direct callers, since
// CreateUnit has already matched a plane type.
UnitHierarchyKeeper* SceneObjectCreator::CreateNpcPlane(engine::ByteDict& table) {
    const auto specific = RoomTable::Read(table, CloudMsgKey::SpecificType, SpecificType::Planes);
    const std::string plane = RoomTable::Read<std::string>(table, CloudMsgKey::UnitCode);
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::AIPlane));
    return Initialised(
        InstantiateAIPlane(plane, specific, WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                           WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty), CoordOf(table)),
        table);
}

// The specific type picks both halves of the unit: AAMissile, for example, takes the frame
// "AAMissile" and the model "AAMissileSite". The frame has to bring its own UnitHierarchyKeeper,
// as none is added here.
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
    // On failure the frame has already been handed to Destroy, so it must not be used or destroyed
    // again here.
    if (!DressEtcUnit(object, specific))
        return nullptr;
    auto* keeper = object.GetComponent<UnitHierarchyKeeper>();
    // Fills the references whether or not the manager is linked; Initialised alone would do so
    // only for a missing manager.
    if (keeper != nullptr)
        keeper->FillMissingReferences();
    return Initialised(keeper, table);
}

// A drone is typed as Etc and dressed like a ground unit, yet it is set up through the computer
// planes' keeper because it flies like them. Its frame is named here directly, since
// EtcUnitTemplate has no case for Pilotless.
UnitHierarchyKeeper* SceneObjectCreator::CreatePilotless(engine::ByteDict& table) {
    const auto source = Loader::EtcUnitTemplateLoader("P1");
    if (!source) {
        engine::Log::Error("P1 not exit ");
        return nullptr;
    }
    engine::GameObject& object = Place(*source, CoordOf(table));
    if (!DressEtcUnit(object, SpecificType::Pilotless))
        return nullptr;
    // The instance id keeps drones apart although they share one template: id 412 gives
    // "Pilotless_412". The name also replaces the table's unit code, and must do so before
    // Initialised hands the table to the manager.
    const std::string name = "Pilotless_" + std::to_string(object.GetInstanceId());
    object.SetName(name);
    table.Set(CloudMsgKey::UnitCode, engine::Value(name));
    table.Set(CloudMsgKey::UnitType, engine::Value(UnitType::Etc));
    auto* keeper = object.GetComponent<AIPlaneHierarchyKeeper>();
    if (keeper != nullptr) {
        keeper->FillMissingReferences();
        keeper->SetUp("P1", "P1", kDroneModel, SpecificType::Pilotless,
                      WeaponName<CannonProperty>(table, CloudMsgKey::CannonProperty),
                      WeaponName<MissileProperty>(table, CloudMsgKey::MissileProperty));
    }
    return Initialised(keeper, table);
}

// Departs from EtcUnitTemplate in two cases: the missile unit's model is "AAMissileSite", and
// Pilotless has a model here but no frame name there.
const char* SceneObjectCreator::EtcUnitModel(SpecificType specificType) {
    switch (specificType) {
    case SpecificType::BalloonBomb:
        return "BalloonBomb";
    case SpecificType::AAGun:
        return "AAGun";
    case SpecificType::AAMissile:
        return "AAMissileSite";
    case SpecificType::Pilotless:
        return kDroneModel;
    default:
        return "RadarUnit";
    }
}

bool SceneObjectCreator::DressEtcUnit(engine::GameObject& object, SpecificType specificType) {
    const char* modelName = EtcUnitModel(specificType);
    const auto model = ABManager::LoadAsset<engine::ModelAsset>(kEtcUnitModelBundle, modelName);
    if (!model) {
        engine::Log::Error(fmt::format("{0} not exit ", modelName));
        // The frame was placed before its model was known to load, so it is removed here to keep
        // an empty unit out of the battle.
        engine::Object::Destroy(&object);
        return false;
    }
    // A computer-flown drone carries its model under "Fighter", as planes do; the rest on the root.
    engine::Transform* fighter = TransformHelper::FindChild(object.GetTransform(), "Fighter");
    engine::GameObject& shape = model->Instantiate(fighter != nullptr ? fighter : &object.GetTransform());
    JoinUnitLayer(shape, object.GetLayer());
    // A turret's barrel is the model's "Barrel" part, turned on the site's frame; shots leave its muzzle.
    if (auto* barrel = object.GetComponentInChildren<VirtualBarrel>(true)) {
        // Both parts are sought under the new model only, so a node of the same name on the frame
        // cannot be picked by mistake. This has to follow the instantiation above.
        barrel->barrelTrans = TransformHelper::FindChild(shape.GetTransform(), "Barrel");
        barrel->muzzleTrans = TransformHelper::FindChild(shape.GetTransform(), "Muzzle");
    }
    return true;
}

} // namespace Zarn
