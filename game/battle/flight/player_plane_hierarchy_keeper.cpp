#include "game/battle/flight/player_plane_hierarchy_keeper.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "game/audio/audio_source_extend.h"
#include "game/audio/units_audio_helper.h"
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
#include "game/planes/appearance/appearance_control.h"

namespace Zarn {

namespace {

constexpr const char* kFlySound = "PlaneFlySound";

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

PlayerPlaneAction* PlayerPlaneHierarchyKeeper::GetPlayerPlaneAction() const {
    UnitManager* manager = Manager.Get();
    return manager ? dynamic_cast<PlayerPlaneAction*>(manager->Action.Get()) : nullptr;
}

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
    if (!MainCamera)
        MainCamera = plane.GetComponentInChildren<engine::Camera>();
    // PENDING(battle/camera): the zoom camera combiner and the speed lines from the children
    const engine::Transform& root = Root ? *Root : GetTransform();
    const auto find = [](engine::Ref<engine::Transform>& slot, const engine::Transform& parent, std::string_view name) {
        if (!slot)
            slot = TransformHelper::FindChild(parent, name);
    };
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
        if (!Model || Model.Get() == &GetTransform())
            Model = Master.Get();
    }
}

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
    ShowWheel(false);
    LeftMissiles = templateKeeper.LeftMissiles;
    RightMissiles = templateKeeper.RightMissiles;
    TL = templateKeeper.TL;
    TR = templateKeeper.TR;
    AssemblyMissile(missile);
    AssemblyGunFire(cannon);
    // PENDING(planes/equipment): the crane pod of the plane's active equipment on the pod mount
    AppearanceControl::EquipEngineInBattlefield(planeCode, *Model);
    AppearanceControl::EquipAirFlow(GetGameObject().GetTransform());
    AppearanceControl::EquipTrail(*this);
    // PENDING(battle/flight): the climb-out airflow (AppearanceControl::EquipClimboutAirflow on the model) once
    // its blink component ClimboutAirflow exists; until then its vapour would stream for the whole flight
    AppearanceControl::SetPlayerPlaneSize(*Model, planeCode);
    AppearanceControl::SetPlayerPlaneColliderSize(*Model);
    if (!FlyAudioSource) {
        // A template without its own engine source gets one: the speed control needs it.
        auto& engineSound = GetGameObject().AddComponent<engine::AudioSource>();
        engineSound.playOnAwake = false;
        engineSound.loop = true;
        engineSound.volume = UnitsAudioHelper::GetAudioVolume(kFlySound);
        FlyAudioSource = &engineSound;
        GetGameObject().AddComponent<AudioSourceExtend>();
    }
    FlyAudioSource->clip = UnitsAudioHelper::GetAudioClip(kFlySound);
}

void PlayerPlaneHierarchyKeeper::ShowWheel(bool shown) {
    if (Wheel)
        Wheel->GetGameObject().SetActive(shown);
}

void PlayerPlaneHierarchyKeeper::AssemblyGunFire(const std::string& cannonName) {
    CannonName = cannonName;
    if (GunFire || !CannonGun)
        return;
    // Models built in the hangar carry their flash under the muzzle already.
    const auto flashUnder = [](engine::Transform& gun) -> engine::GameObject* {
        engine::Transform* flash = TransformHelper::FindChild(gun, "GunFire");
        return flash != nullptr ? &flash->GetGameObject() : nullptr;
    };
    GunFire = flashUnder(*CannonGun);
    if (CannonGun2 && !GunFire2)
        GunFire2 = flashUnder(*CannonGun2);
    // PENDING(battle/effects): instantiate the "GunFireA" effect under a muzzle that has none
}

engine::Vector3 PlayerPlaneHierarchyKeeper::GetMissileScale(const std::string&) const {
    // PENDING(planes): the plane code table's missile scale over the plane's display scale
    return engine::Vector3::One();
}

void PlayerPlaneHierarchyKeeper::ResetFighter() {
    Rest(FighterRotate.Get());
}

void PlayerPlaneHierarchyKeeper::Born(bool isRevive) {
    PlaneHierarchyKeeper::Born(isRevive);
    Rest(FighterRotate.Get());
    Rest(AeroRotate.Get());
    Rest(CameraAero.Get());
    if (CameraOffset) {
        CameraOffset->SetParent(Root.Get(), false);
        Rest(CameraOffset.Get());
    }
    Rest(LayerX.Get());
    if (PlayerAutoPilot && PlayerAutoPilot->IsAutoPiloting())
        PlayerAutoPilot->EndAutoPiloting();
    // The cinematic that flies the plane in, at its birth and at each revive.
    if (EnterAnimMgr::Exist())
        StartRoutine(EnterAnimMgr::Inst()->PlayPlayerBeginAnim(isRevive));
}

void PlayerPlaneHierarchyKeeper::Die() {
    const engine::Transform* model = Model.Get();
    if (MainCamera && model != nullptr && MainCamera->IsActiveAndEnabled()) {
        ExplosionManager::BigExplosionPlayer(model->GetPosition(), MainCamera->GetTransform().Forward());
        // PENDING(battle/camera): ChangeToTempCamera at the current pose, shaking
    }
    if (PlayerAutoPilot && PlayerAutoPilot->IsAutoPiloting())
        PlayerAutoPilot->EndAutoPiloting();
    PlaneHierarchyKeeper::Die();
}

} // namespace Zarn
