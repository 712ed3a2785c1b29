#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace Zarn {

class PlayerAerobaticControl;
class PlayerAutoPilot;
class PlayerControl5;
class PlayerPlaneAction;
class PlayerPlaneHierarchyKeeper;
class SpeedControl;
class SpeedLineManager;
class ZoomCameraCombine;

/// Binds the player plane's components and anchors once, starts them in a fixed order when the
/// plane is created and at every revive, and each frame lets the player control fly unless the
/// game is paused, the entry animation plays or the tutorial holds the player back. Switching
/// this component off (the autopilot does) takes the plane out of the player's hands.
class ExecuteOrder : public engine::Component {
public:
    void PrepareExecuteOrder();
    void StartOfExecuteOrder();
    void UpdateExecuteOrder();
    /// Puts the visible model's anchor back to rest.
    void ResetModelAnchor();

    engine::Transform& FightRotate() const { return *fightRotate; }
    engine::Transform& AeroRotate() const { return *aeroRotate; }
    engine::Transform& LayerX() const { return *layerX; }
    engine::Transform* ModelMaster() const { return modelMaster.Get(); }
    engine::Transform& CameraOffset() const { return *cameraOffsetTF; }
    engine::Transform& CameraAero() const { return *cameraAero; }

    /// The plane's keeper, which holds its parts; found on the plane when the template names none.
    engine::Ref<PlayerPlaneHierarchyKeeper> Keeper;
    engine::Ref<PlayerPlaneAction> playerPlaneAction;
    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<PlayerAerobaticControl> specialMove;
    engine::Ref<SpeedControl> speedControl;
    engine::Ref<PlayerAutoPilot> playerAutoPilot;
    engine::Ref<ZoomCameraCombine> zoomCameraCombine;
    /// May be absent.
    engine::Ref<SpeedLineManager> speedLineManager;
    engine::Ref<engine::Transform> cameraOffsetTF;
    engine::Ref<engine::Transform> cameraAero;
    engine::Ref<engine::Transform> fightRotate;
    engine::Ref<engine::Transform> aeroRotate;
    engine::Ref<engine::Transform> layerX;
    engine::Ref<engine::Transform> modelMaster;

protected:
    void OnFrame() override;

private:
    void initTransform();
    void initScript();
};

} // namespace Zarn
