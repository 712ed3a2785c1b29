#pragma once

#include "engine/math/vector.h"
#include "game/battle/flight/base_aerobatics.h"

namespace Zarn {

/// The flip-flop (back roll): the plane pulls up through a half loop of 188 degrees of pitch,
/// rolls half a turn at the top so that it comes out the right way up, and flies back the way it
/// came. The camera swings 180 degrees about the plane and pulls back during the loop, then
/// returns behind it; control is handed back once the camera has come most of the way. Every
/// motion is scripted on the smoothed frame time, so the steps cannot be interrupted.
class AerobaticFlipFlop : public BaseAerobatics {
public:
    void Init(ExecuteOrder& executeOrder) override;
    bool canDoNextAerobatic() const override;
    void ResetEnd(bool normalEnd) override;
    void Prepare(bool isHorizontalLeft) override;
    void Update() override { DoFlipFlop(); }

    /// The pitch travel of the half loop so far (0 to 188) and the camera's yaw travel (0 to 180).
    float PitchTravel() const { return planeStep1And2Roted.x; }
    float CameraYawTravel() const { return cameraStep1And2And3Roted.y; }
    bool IsLeft() const { return isLeftFlipFlop; }

    /// The trapezoid speed profile of the half loop: distance `d` covered in `T` seconds, the
    /// first and last tenth accelerating and braking uniformly; the distance reached after `t`.
    static float planeStep1And2XRot(float d, float T, float t);
    /// The camera's yaw travel after `tau` seconds of its swing, for the three step times.
    static float cameraStep1And2And3RotY(float tau, float t1, float t2, float t3);

    float planeStep1And2RotX = -188.0f;
    float planeStep2RotZ = 11.0f;
    float planeStep3RotZ = 169.0f;
    float cameraStep1And2RotY = -25.0f;
    float cameraStep3RotY = -155.0f;
    float aeroCameraStep2PosZ = -16.0f;
    float aeroCameraStep2And3PosX = 9.0f;
    float aeroCameraStep3PosZ = -6.0f;
    float step3TurnPointCameraRotY = -130.0f;
    float step1CameraStartRotTimePro = 0.6f;
    float canDoNextAeroPosZ = 0.45f;

private:
    float flipFlopStep1Time = 0.0f;
    float flipFlopStep2Time = 0.0f;
    float flipFlopStep3Time = 0.0f;
    float flipFlopStep4Time = 0.0f;
    float step1UsedTime = 0.0f;
    float step2UsedTime = 0.0f;
    float step3UsedTime = 0.0f;
    float step4UsedTime = 0.0f;
    engine::Quaternion initPlaneRot;
    float cameraStep2EndRotY = 0.0f;
    bool cameraDivorced = false;
    engine::Vector3 planeStep1And2Roted;
    engine::Vector3 planeStep3Roted;
    engine::Vector3 cameraStep1And2And3Roted;
    engine::Vector3 aeroCameraStep1And2Posed;
    engine::Vector3 aerocameraStep3Posed;
    engine::Vector3 aeroCameraStep4InitPos;
    bool isLeftFlipFlop = true;
    engine::Vector3 planeLastPosition;
    engine::Vector3 tempV;
    float smoothDeltaTime = 0.0f;
    float aeroCameraStep3FirstPos = 0.0f;

    void CalStepTime();
    void DoFlipFlop();
    void ClearProgress();
    void planeStep1And2Rotation();
    void cameraStep1And2And3Rotation();
    void CameraStep1And2Position();
    void CameraStep3Position();
    void PlaneStep3Rotation();
    void Step4();
    void ResetAfterFlipFlop();
    /// Seconds of the camera's swing so far: the used time since 60 % of step 1.
    float CameraTime() const;
    float Side() const { return isLeftFlipFlop ? 1.0f : -1.0f; }
};

} // namespace Zarn
