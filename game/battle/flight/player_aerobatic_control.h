#pragma once

#include "engine/math/animation_curve.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/fly_ctl_params.h"

namespace Zarn {

class ExecuteOrder;
class PlayerControl5;

/// The player plane's ear for manoeuvres: it starts one when asked and the plane may, and runs
/// the return animations that manoeuvres ask for by message, bringing the camera pivot, the
/// camera rig, the manoeuvre node and the model back to rest over a given time.
class PlayerAerobaticControl : public engine::Component {
public:
    PlayerAerobaticControl();

    void StartOfSpecialMoveGUI(ExecuteOrder& executeOrder);
    void OnStartAerobatic(AerobaticType type, bool isHorizontalLeft);
    void OnResetCameraoffsetTFRot(engine::Vector3 initialAngles, float needTime, bool onlyX);
    void OnResetCameraAero(float needTime, EaseType easing);
    void OnStopResetCameraAero();
    void OnResetAeroRotate(float needTime);
    void OnResetFlyControl(float needTime);

    /// The climb-out camera's return rate over its progress; the template sets it.
    engine::AnimationCurve climbCameraRetrieveRotateSpeedCurve;
    float climbCameraRetrieveMaxRotateSpeed = 210.0f;

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;
    void OnFrame() override;

private:
    struct Reset {
        bool active = false;
        float needTime = 0.0f;
        float usedTime = 0.0f;
        engine::Vector3 initial;
        engine::Vector3 applied;
        /// Advances the used time; true once the reset has run its course.
        bool Advance(float dt);
    };

    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<ExecuteOrder> executeOrder;
    engine::Ref<engine::Transform> cameraAero;
    engine::Ref<engine::Transform> cameraOffsetTF;
    engine::Ref<engine::Transform> aeroRotate;
    engine::Ref<engine::Transform> fightRotate;
    Reset _pivot, _rig, _aero, _model;
    bool isOnlyRestX = false;
    engine::Vector3 initCameraAeroPos;
    EaseType easeType = EaseType::linear;
    float initCurrentZoomRight = 0.0f;

    bool canSpecialMove() const;
    void StepPivot(float dt);
    void StepRig(float dt);
    void StepNode(Reset& reset, engine::Transform& node, float dt);
};

} // namespace Zarn
