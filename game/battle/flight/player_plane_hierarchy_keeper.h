#pragma once

#include "engine/scene/ref.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/plane_hierarchy_keeper.h"

#include <string>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace Zarn {

class ExecuteOrder;
class PlayerAerobaticControl;
class PlayerAutoPilot;
class PlayerControl5;
class PlayerPlaneAction;
class PlayerPlaneTemplateHierarchyKeeper;
class SpeedControl;
class SpeedLineManager;
class TargetLockerManager;
class ZoomCameraCombine;

/// The part keeper of the local player's plane: the model's muzzles and their flashes, the
/// anchors the flight turns (the fighter, its manoeuvre node and the model's layer), the camera
/// rig, the chase camera and the plane's components, so that each finds the others here. It puts
/// the anchors back to rest at every birth, and at the plane's death blows it up in the camera's
/// view. Its chase camera is the battle's main camera: made live at each birth (unless the entry
/// cinematic is showing), and handed over to the death camera when the plane falls.
class PlayerPlaneHierarchyKeeper : public PlaneHierarchyKeeper {
public:
    engine::Ref<engine::Transform> CannonGun;
    engine::Ref<engine::Transform> CannonGun2;
    engine::Ref<engine::GameObject> GunFire;
    engine::Ref<engine::GameObject> GunFire2;
    engine::Ref<engine::Transform> Wheel;
    engine::Ref<engine::Transform> Pod;
    /// The node the model hangs under, and the head-position anchor inside it that the aiming
    /// reticle leans towards.
    engine::Ref<engine::Transform> Master;
    engine::Ref<engine::Transform> HeadPos;

    engine::Ref<engine::Transform> FighterRotate;
    engine::Ref<engine::Transform> AeroRotate;
    engine::Ref<engine::Transform> LayerX;
    engine::Ref<engine::Transform> CameraOffset;
    engine::Ref<engine::Transform> CameraAero;
    engine::Ref<engine::Camera> MainCamera;

    engine::Ref<TargetLockerManager> TargetLockerManager;
    engine::Ref<PlayerControl5> PlayerControl;
    engine::Ref<ExecuteOrder> ExecuteOrder;
    engine::Ref<SpeedControl> SpeedControl;
    engine::Ref<PlayerAerobaticControl> PlayerAerobaticControl;
    engine::Ref<PlayerAutoPilot> PlayerAutoPilot;
    engine::Ref<ZoomCameraCombine> ZoomCameraCombine;
    engine::Ref<SpeedLineManager> SpeedLineManager;

    PlayerPlaneAction* GetPlayerPlaneAction() const;

    /// Takes the model's mounts over from its template keeper once the model hangs under the
    /// plane, and fits the weapons.
    void SetUp(const std::string& planeCode, const std::string& planeName, const std::string& templateName,
               const std::string& cannon, const std::string& missile,
               PlayerPlaneTemplateHierarchyKeeper& templateKeeper);
    void ShowWheel(bool shown);
    void AssemblyGunFire(const std::string& cannonName);
    /// The pod of the plane's fitted crane under its pod mount.
    void AssemblyPod();
    engine::Vector3 GetMissileScale(const std::string& missileName) const override;
    void ResetFighter();

    void FillMissingReferences() override;
    void Born(bool isRevive) override;
    void Die() override;

protected:
    void OnObjectCreated() override;
};

} // namespace Zarn
