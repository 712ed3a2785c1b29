#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/base_aerobatics.h"
#include "game/battle/flight/fly_ctl_params.h"

namespace Zarn {

/// The horizontal roll, a dodge: the plane slides sideways while its model spins two full turns
/// about its length and the camera swings out to the side and back. The player keeps steering
/// throughout; the slide is added on top of normal flight, and slows as the camera comes back
/// to the centre line. A roll against the plane's bank swings the camera out further and brings
/// it back more slowly than one with the bank.
class AerobaticHorizRoll : public BaseAerobatics {
public:
    void Init(ExecuteOrder& executeOrder) override;
    bool canDoNextAerobatic() const override;
    void ResetEnd(bool normalEnd) override;
    void Prepare(bool isHorizontalLeft) override;
    void Update() override { DoPlayerHorizonRoll(); }

    float LeftSpeed() const { return leftSpeed; }
    float ModelRoll() const { return modelStep1And2Rot.z; }

    float step2AeroCameraOffsetZ = 2.0f;
    float horizRollAngleZ = 736.0f;
    float canDoNextAeroPosZ = 0.45f;

private:
    float horizStep1Time = 0.0f;
    float horizStep2Time = 0.0f;
    float horizStep3Time = 0.0f;
    engine::Vector3 aeroCameraOffset;
    float aeroCameraRotYAngle = 0.0f;
    float horizonFullSpeed = 0.0f;
    float horizInitSpeed = 0.0f;
    EaseType horizRollHorizSpeedEaseType = EaseType::easeInQuad;
    float step1usedTime = 0.0f;
    float step2usedTime = 0.0f;
    float step3usedTime = 0.0f;
    engine::Vector3 modelStep1And2Rot;
    engine::Vector3 cameraAeroFirstPos;
    engine::Vector3 cameraAeroFirstRot;
    engine::Vector3 aeroRotateFirstRot;
    float playerStep1RotZ = 0.0f;
    float playerStep2RotZ = 0.0f;
    engine::Vector3 cameraAeroStep1LastPos;
    engine::Vector3 tempV;
    float leftSpeed = 0.0f;
    float horizonBasicSpeed = 0.0f;
    float smoothDeltaTime = 0.0f;
    bool _isLeft = true;

    void CalStepTime();
    void DoPlayerHorizonRoll();
    bool IsReverseHozironRoll(float bank) const;
    float GetHorizXByPlayTempRotZ(int step) const;
    void SlowDown();
    void ModelStep1And2Rotate();
    void ModelStep3Rotate();
    void CameraStep1Position();
    void CameraStep1Rot();
    void CameraStep2And3Position();
    void CameraStep2And3Rot();
    float CameraStep2And3Progress() const;
    bool CanSendMsgEndingForTrail() const;
    /// The rig's yaw at the end of step 1, signed by the roll's direction.
    float RigYaw() const { return _isLeft ? -aeroCameraRotYAngle : aeroCameraRotYAngle; }
    float Side() const { return _isLeft ? 1.0f : -1.0f; }
    float MaxFighterAngle() const;
};

} // namespace Zarn
