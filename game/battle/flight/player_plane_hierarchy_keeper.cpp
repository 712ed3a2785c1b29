/*
 * Gathers the anchors, camera rig and components of the player's plane into one set of references,
 * fits a model with its weapons and effects, and carries the plane through birth and death. The
 * reference search runs at creation and fills only empty slots, so what was set beforehand stands.
 * SetUp then copies the mounts from the model's template keeper before it fits the gun flashes and
 * the pod, because those steps read the copied mounts. Born rests the anchors and gives the view
 * to the plane's own camera; Die gives it up again before the base class handles the death.
 */
#include "game/battle/flight/player_plane_hierarchy_keeper.h"

#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/audio/audio_source_extend.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/effects/speed_line_manager.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_aerobatic_control.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/player_plane_template_hierarchy_keeper.h"
#include "game/battle/flight/speed_control.h"
#include "game/battle/flight/weapons/target_locker_manager.h"
#include "game/battle/pools/explosion_manager.h"
#include "game/battle/units/unit_manager.h"
#include "game/core/scene/transform_helper.h"
#include "game/data/assets/loader.h"
#include "game/data/profiles/profile_mgr.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/appearance/appearance_control.h"
#include "game/planes/appearance/plane_material_loader.h"
#include "game/planes/catalogue/plane_code_mgr.h"
#include "game/planes/equipment/equip_profile.h"
#include "game/planes/equipment/equipment_record_index_detail.h"
#include "game/ui/lookups/ui_data_utils.h"

namespace Zarn {

namespace {

// One name serves for both the clip and the volume looked up in SetUp.
constexpr const char* kFlySound = "PlaneFlySound";
constexpr const char* kGunFireTemplate = "GunFireA";

// Leaves the local scale as it is. A null transform is skipped, so callers can pass anchors that
// were never found.
void Rest(engine::Transform* transform) {
    if (transform == nullptr)
        return;
    transform->SetLocalPosition({});
    transform->SetLocalRotation(engine::Quaternion::Identity());
}

} // namespace

void PlayerPlaneHierarchyKeeper::OnObjectCreated() {
    FillMissingReferences();
}

// Gives null when there is no unit manager, when the manager holds no action, and when its action
// is of another type, so callers must check the result.
PlayerPlaneAction* PlayerPlaneHierarchyKeeper::GetPlayerPlaneAction() const {
    // A unit manager added after the keeper was made is found on the plane itself.
    UnitManager* manager = Manager ? Manager.Get() : GetGameObject().GetComponent<UnitManager>();
    return manager ? dynamic_cast<PlayerPlaneAction*>(manager->Action.Get()) : nullptr;
}

// Can be run again at no cost to earlier results, since a filled slot is not searched for again.
// The base class goes first, as Root and Model are read further down.
void PlayerPlaneHierarchyKeeper::FillMissingReferences() {
    PlaneHierarchyKeeper::FillMissingReferences();
    engine::GameObject& plane = GetGameObject();
    if (!TargetLockerManager)
        TargetLockerManager = plane.GetComponent<Zarn::TargetLockerManager>();
    if (!PlayerControl)
        PlayerControl = plane.GetComponent<PlayerControl5>();
    if (!ExecuteOrder)
        ExecuteOrder = plane.GetComponent<Zarn::ExecuteOrder>();
    if (!SpeedControl)
        SpeedControl = plane.GetComponent<Zarn::SpeedControl>();
    if (!PlayerAerobaticControl)
        PlayerAerobaticControl = plane.GetComponent<Zarn::PlayerAerobaticControl>();
    if (!PlayerAutoPilot)
        PlayerAutoPilot = plane.GetComponent<Zarn::PlayerAutoPilot>();
    if (!ZoomCameraCombine)
        ZoomCameraCombine = plane.GetComponentInChildren<Zarn::ZoomCameraCombine>(true);
    if (!MainCamera)
        MainCamera = plane.GetComponentInChildren<engine::Camera>();
    if (!SpeedLineManager)
        SpeedLineManager = plane.GetComponentInChildren<Zarn::SpeedLineManager>(true);
    // With no Root set, the anchors are searched for from the plane's own transform.
    const engine::Transform& root = Root ? *Root : GetTransform();
    const auto find = [](engine::Ref<engine::Transform>& slot, const engine::Transform& parent, std::string_view name) {
        if (!slot)
            slot = TransformHelper::FindChild(parent, name);
    };
    // The anchors are found as a chain, with the search for one starting at the one before it. A
    // missing link therefore leaves the empty slots below it empty, unless the next slot was
    // already set: without AeroRotate there is no search for LayerX.
    find(CameraOffset, root, "CameraOffset");
    if (CameraOffset)
        find(CameraAero, *CameraOffset, "CameraAero");
    find(FighterRotate, root, "FighterRotate");
    if (FighterRotate)
        find(AeroRotate, *FighterRotate, "AeroRotate");
    if (AeroRotate)
        find(LayerX, *AeroRotate, "LayerX");
    if (LayerX)
        find(Master, *LayerX, "Master");
    if (Master) {
        find(HeadPos, *Master, "HeadPos");
        // Master stands in only while Model is unset or points at the plane itself. A model handed
        // over by SetUp is kept when this runs again.
        if (!Model || Model.Get() == &GetTransform())
            Model = Master.Get();
    }
}

// The order matters: the plane code and the mounts are stored first, because AssemblyPod reads
// PlaneCode and Pod, and AssemblyGunFire reads CannonGun and CannonGun2.
void PlayerPlaneHierarchyKeeper::SetUp(const std::string& planeCode, const std::string& planeName,
                                       const std::string& templateName, const std::string& cannon,
                                       const std::string& missile, PlayerPlaneTemplateHierarchyKeeper& templateKeeper) {
    PlaneCode = planeCode;
    PlaneName = planeName;
    TemplateName = templateName;
    Model = &templateKeeper.GetTransform();
    CannonGun = templateKeeper.CannonGun;
    CannonGun2 = templateKeeper.CannonGun2;
    Wheel = templateKeeper.Wheel;
    Pod = templateKeeper.Pod;
    // Has to follow the copy of Wheel, since ShowWheel does nothing without one and would leave
    // the new model's gear as it was.
    ShowWheel(false);
    LeftMissiles = templateKeeper.LeftMissiles;
    RightMissiles = templateKeeper.RightMissiles;
    TL = templateKeeper.TL;
    TR = templateKeeper.TR;
    AssemblyMissile(missile);
    AssemblyGunFire(cannon);
    AssemblyPod();
    AppearanceControl::EquipEngineInBattlefield(planeCode, *Model);
    AppearanceControl::EquipAirFlow(GetGameObject().GetTransform());
    AppearanceControl::EquipTrail(*this);
    AppearanceControl::EquipClimboutAirflow(*Model);
    AppearanceControl::SetPlayerPlaneSize(*Model, planeCode);
    AppearanceControl::SetPlayerPlaneColliderSize(*Model);
    if (!FlyAudioSource) {
        // A template without its own engine source gets one: the speed control needs it.
        auto& engineSound = GetGameObject().AddComponent<engine::AudioSource>();
        engineSound.playOnAwake = false;
        engineSound.loop = true;
        engineSound.volume = UnitsAudioHelper::GetAudioVolume(kFlySound);
        // Filling the slot keeps a second SetUp from adding another source.
        FlyAudioSource = &engineSound;
        GetGameObject().AddComponent<AudioSourceExtend>();
    }
    // The clip is set on either source, whereas volume and looping are set only on one made here;
    // a source that was already there keeps its own.
    FlyAudioSource->clip = UnitsAudioHelper::GetAudioClip(kFlySound);
    // A paint loader already set on the plane goes before the model's own.
    if (!PlaneMaterialLoader)
        PlaneMaterialLoader = templateKeeper.PlaneMaterialLoader;
    // The player's own plane is the one shown with its pilot in the cockpit.
    if (PlaneMaterialLoader)
        PlaneMaterialLoader->Load(planeName, true);
}

void PlayerPlaneHierarchyKeeper::ShowWheel(bool shown) {
    if (Wheel)
        Wheel->GetGameObject().SetActive(shown);
}

// Stops quietly at the first thing lacking: the mount, a fitted crane, a readable record or the
// template. It does not look for a pod already on the mount, so a run that gets through adds a new
// one.
void PlayerPlaneHierarchyKeeper::AssemblyPod() {
    engine::Transform* mount = Pod.Get();
    if (mount == nullptr)
        return;
    const std::string crane = ProfileMgr::EquipProfile()->GetActiveEquipment(PlaneCode, EquipmentType::crane);
    if (crane.empty())
        return;
    // A crane that does not parse hangs nothing.
    const auto detail = EquipmentRecordIndexDetail::DissectToDetail(crane);
    if (!detail.isValid)
        return;
    // The name built from the record's level and effect index is used three times: to load the
    // template, to name the object and to look up its position on the mount.
    const std::string name = UIDataUtils::GetCraneTemplateName(detail.level, detail.effectIdx);
    const auto source = Loader::PodTemplateLoader(name);
    if (!source)
        return;
    engine::GameObject& pod = engine::TemplateInstantiator::Instantiate(*source, mount);
    pod.SetName(name);
    engine::Transform& transform = pod.GetTransform();
    transform.SetLocalPosition(CfgDataCollection::GetTextCfg<PlaneCodeMgr>()->GetPlanePodPosition(name));
    transform.SetLocalEulerAngles({});
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
}

// The cannon name is stored even when no flash is fitted. Once GunFire is set, later calls change
// only that name; with no first muzzle, the second gets no flash either.
void PlayerPlaneHierarchyKeeper::AssemblyGunFire(const std::string& cannonName) {
    CannonName = cannonName;
    if (GunFire || !CannonGun)
        return;
    // Models built in the hangar carry their flash under the muzzle already.
    const auto flashUnder = [](engine::Transform& gun) -> engine::GameObject* {
        engine::Transform* flash = TransformHelper::FindChild(gun, "GunFire");
        return flash != nullptr ? &flash->GetGameObject() : nullptr;
    };
    // Other muzzles get the battle's flash, made once per plane object.
    const auto flashMadeUnder = [](engine::Transform& gun) -> engine::GameObject* {
        const auto source = Loader::GameEctTemplateLoader(kGunFireTemplate);
        if (!source)
            return nullptr;
        engine::GameObject& flash = engine::TemplateInstantiator::Instantiate(*source, &gun);
        flash.GetTransform().SetLocalPosition({});
        flash.GetTransform().SetLocalRotation(engine::Quaternion::Identity());
        return &flash;
    };
    // A flash already under the muzzle is preferred, and a new one is made only when none is
    // found. If the template does not load, the slot stays empty and a later call tries again.
    GunFire = flashUnder(*CannonGun);
    if (!GunFire)
        GunFire = flashMadeUnder(*CannonGun);
    // GunFire2 has a check of its own, because a call that left GunFire empty may already have
    // filled it.
    if (CannonGun2 && !GunFire2) {
        GunFire2 = flashUnder(*CannonGun2);
        if (!GunFire2)
            GunFire2 = flashMadeUnder(*CannonGun2);
    }
}

engine::Vector3 PlayerPlaneHierarchyKeeper::GetMissileScale(const std::string& missileName) const {
    // The model is drawn at the plane's display scale; the missiles keep the table's own size.
    const PlaneCodeMgr& codes = *CfgDataCollection::GetTextCfg<PlaneCodeMgr>();
    const engine::Vector3 scale = codes.GetPlaneMissileScale(missileName);
    const float display = codes.GetPlaneDisplayScale(PlaneCode);
    // For a table size of 3 and a display scale of 1.5 this gives 2, which the model's 1.5 brings
    // back to 3. A display scale of zero would divide by zero, so the table's size is then
    // returned unchanged.
    return display != 0.0f ? scale / display : scale;
}

// Rests the fighter node alone. Born also rests the manoeuvre node, the layer and the camera
// anchors, which keep their pose here.
void PlayerPlaneHierarchyKeeper::ResetFighter() {
    Rest(FighterRotate.Get());
}

void PlayerPlaneHierarchyKeeper::Born(bool isRevive) {
    PlaneHierarchyKeeper::Born(isRevive);
    Rest(FighterRotate.Get());
    Rest(AeroRotate.Get());
    Rest(CameraAero.Get());
    if (CameraOffset) {
        // The parent is set before the rest, because the rest pose is local: the rig ends up at
        // Root wherever it hung before.
        CameraOffset->SetParent(Root.Get(), false);
        Rest(CameraOffset.Get());
    }
    Rest(LayerX.Get());
    // Die ends the auto pilot too; this check covers a birth with no Die before it.
    if (PlayerAutoPilot && PlayerAutoPilot->IsAutoPiloting())
        PlayerAutoPilot->EndAutoPiloting();
    if (MainCamera && CameraManager::Exist()) {
        // After a death the death camera is live; the new plane's camera takes over from it.
        CameraManager& cameras = *CameraManager::Inst();
        // The manager learns of the new camera even while the movie camera is showing. Only the
        // switch is held back then, so the cinematic's view is not cut short.
        cameras.MainCamera = MainCamera;
        if (cameras.CurrentCamera() != cameras.movieCamera())
            cameras.ChangToCamera(MainCamera.Get());
    }
    // The cinematic that flies the plane in, at its birth and at each revive, through the movie
    // camera; it hands back to the main camera as it ends.
    if (EnterAnimMgr::Exist())
        StartRoutine(EnterAnimMgr::Inst()->PlayPlayerBeginAnim(isRevive));
}

void PlayerPlaneHierarchyKeeper::Die() {
    const engine::Transform* model = Model.Get();
    // With no camera manager to ask, the plane counts as watched when its own camera is active and
    // enabled.
    CameraManager* cameras = CameraManager::Exist() ? CameraManager::Inst() : nullptr;
    // The player saw the plane from its own camera: the blast faces that view and the view shakes.
    const bool watched = MainCamera && (cameras != nullptr ? cameras->CurrentCamera() == MainCamera.Get()
                                                           : MainCamera->IsActiveAndEnabled());
    if (watched && model != nullptr)
        ExplosionManager::BigExplosionPlayer(model->GetPosition(), MainCamera->GetTransform().Forward());
    // Comes after the watched test and the blast, since both depend on the view as it was before
    // the change.
    if (cameras != nullptr)
        cameras->ChangeToTempCamera(watched);
    if (PlayerAutoPilot && PlayerAutoPilot->IsAutoPiloting())
        PlayerAutoPilot->EndAutoPiloting();
    // The base class goes last, so the blast and the camera change use the plane before its death
    // handling has touched it.
    PlaneHierarchyKeeper::Die();
}

} // namespace Zarn
