/*
 * Runs a scripted back roll as a chain of four timed steps, picked in DoFlipFlop by comparing used
 * times with planned lengths. Prepare has to come first: it fixes the step times, records the
 * starting rotation and detaches the camera rig, which then follows the plane's position but not
 * its turning. The timers advance at the end of a frame, so the pitch and yaw curves add the
 * current frame time themselves. In step 3 the camera's yaw travel, not the clock, drives the
 * plane's roll and the camera's offsets. Step4 attaches the rig again and gives control back.
 */
#include "game/battle/flight/aerobatics/aerobatic_flip_flop.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/aerobatics_utils.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fight_operate_controller.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/core/base/messenger.h"
#include "game/core/math/easing_utils.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>

namespace Zarn {

namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

} // namespace

void AerobaticFlipFlop::Init(ExecuteOrder& order) {
    BaseAerobatics::Init(order);
    CalStepTime();
}

// Called from Init and again from Prepare, so the step lengths are read afresh when a manoeuvre
// starts and stay fixed while it runs.
void AerobaticFlipFlop::CalStepTime() {
    const auto params = CfgDataCollection::GetEtcParamCfgData();
    flipFlopStep1Time = CalTime(params->flipFlopStep1Time());
    flipFlopStep2Time = CalTime(params->flipFlopStep2Time());
    flipFlopStep3Time = CalTime(params->flipFlopStep3Time());
    // The battle parameters carry no step-4 time; the camera's return takes the fifth.
    flipFlopStep4Time = CalTime(params->flipFlopStep5Time());
}

// Timers and travelled amounts are cleared together, because several motions are applied as the
// difference from the last stored amount, and a stale one would show as a jump. The stored roll
// matters too: it is used from the first frame but not written until the pitch passes 90 degrees.
void AerobaticFlipFlop::ClearProgress() {
    step1UsedTime = step2UsedTime = step3UsedTime = step4UsedTime = 0.0f;
    planeStep1And2Roted = planeStep3Roted = cameraStep1And2And3Roted = {};
    aeroCameraStep1And2Posed = aerocameraStep3Posed = {};
    tempV = {};
    cameraStep2EndRotY = 0.0f;
    aeroCameraStep3FirstPos = 0.0f;
}

void AerobaticFlipFlop::Prepare(bool isLeft) {
    RefreshTimeScale();
    CalStepTime();
    const auto params = CfgDataCollection::GetEtcParamCfgData();
    // With disFlipFlopDir true the caller's side is taken; with it false the configured default
    // side replaces it.
    isLeftFlipFlop = params->disFlipFlopDir() ? isLeft : params->defaultFlipFlopDir();
    stateRest = false;
    isSendEndMsg = false;
    ClearProgress();
    // The rig's local angles are read while it still hangs under its parent; after the detach
    // below they would be relative to nothing.
    Messenger<engine::Vector3, float, bool>::Broadcast("ResetCameraoffsetTFRot", cameraOffsetTF->GetLocalEulerAngles(),
                                                       flipFlopStep1Time, true);
    cameraOffsetTF->SetParent(nullptr, true);
    cameraDivorced = true;
    // Baseline for the camera's follow movement. Without it the first frame would shift the camera
    // by the distance flown since the last flip-flop.
    planeLastPosition = thisTransform->GetPosition();
    initPlaneRot = thisTransform->GetRotation();
    // Equals the moment the camera's swing begins as long as step1CameraStartRotTimePro is 0.6:
    // for a step 1 of 0.5 s, both are at 0.3 s.
    const float resetTime = 0.6f * flipFlopStep1Time;
    Messenger<float>::Broadcast("ResetFlyControl", resetTime);
    Messenger<float>::Broadcast("ResetAeroRotate", resetTime);
    Messenger<float, EaseType>::Broadcast("ResetCameraAero", resetTime, EaseType::easeOutQuad);
}

void AerobaticFlipFlop::DoFlipFlop() {
    const float sf = engine::Time::SmoothDeltaTime();
    smoothDeltaTime = sf;
    // The scripted forward flight ends when Step4 sets stateRest. Since the plane is being pitched
    // meanwhile, moving along its own nose is what bends the path into a loop.
    if (!stateRest) {
        const SpeedControl* speed = executeOrder->speedControl.Get();
        thisTransform->Translate(engine::Vector3::Forward() * ((speed != nullptr ? speed->GetSpeed() : 0.0f) * sf));
    }
    // The detached rig is carried along by the plane's displacement, measured after the Translate
    // above so that this frame's movement counts. Once Step4 has attached the rig again this must
    // not run, or the movement would be applied twice.
    if (cameraDivorced) {
        const engine::Vector3 position = thisTransform->GetPosition();
        cameraOffsetTF->SetPosition(cameraOffsetTF->GetPosition() + (position - planeLastPosition));
        planeLastPosition = position;
    }

    const float cameraStart = step1CameraStartRotTimePro * flipFlopStep1Time;
    // Steps 1 and 2 share a branch because the half loop and the camera curve run across both.
    // Step 2's timer starts when step 1's is full; any overshoot stays in the step 1 timer and
    // still counts in the sums.
    if (step1UsedTime < flipFlopStep1Time || step2UsedTime < flipFlopStep2Time) {
        planeStep1And2Rotation();
        if (step1UsedTime >= cameraStart) {
            cameraStep1And2And3Rotation();
            CameraStep1And2Position();
        }
        if (step1UsedTime < flipFlopStep1Time) {
            step1UsedTime += sf;
        } else {
            step2UsedTime += sf;
            // The yaw reached at the end of step 2, about 25 degrees, becomes the zero point from
            // which step 3 measures its progress.
            if (step2UsedTime >= flipFlopStep2Time)
                cameraStep2EndRotY = cameraStep1And2And3Roted.y;
        }
    } else if (step3UsedTime < flipFlopStep3Time) {
        // The yaw has to be updated first, since the two calls after it take their progress from
        // it.
        cameraStep1And2And3Rotation();
        CameraStep3Position();
        PlaneStep3Rotation();
        step3UsedTime += sf;
        if (step3UsedTime >= flipFlopStep3Time)
            FightOperateController::Instance().PlaySpecialMoveAudioClip("SpecialMove_BackRoll2");
    } else if (step4UsedTime < flipFlopStep4Time) {
        Step4();
        step4UsedTime += sf;
    } else {
        ResetEnd(true);
        SendMsgEndForTrail();
    }
}

// The cruising speed is d / 0.9T because the two ramps together cover as much as one tenth of T at
// full speed. For 188 degrees in 1 s that is about 209 degrees per second: 10.4 degrees in the
// first 0.1 s, 177.6 by 0.9 s, 188 at the end. A step time of zero or less gives the full distance
// at once.
float AerobaticFlipFlop::planeStep1And2XRot(float d, float T, float t) {
    if (T <= 0.0f)
        return d;
    t = std::clamp(t, 0.0f, T);
    const float v = d / (0.9f * T);
    const float a = v / (0.1f * T);
    const float ramp = 0.1f * T;
    if (t <= ramp)
        return 0.5f * a * t * t;
    if (t <= T - ramp)
        return 0.5f * a * ramp * ramp + v * (t - ramp);
    const float left = T - t;
    return d - 0.5f * a * left * left;
}

void AerobaticFlipFlop::planeStep1And2Rotation() {
    const float total = flipFlopStep1Time + flipFlopStep2Time;
    const float used = step1UsedTime + step2UsedTime;
    const float distance = -planeStep1And2RotX;
    const float previous = planeStep1And2Roted.x;
    const float p = planeStep1And2XRot(distance, total, used + smoothDeltaTime);
    planeStep1And2Roted.x = p;
    // The roll begins at 90 degrees of pitch and grows evenly to planeStep2RotZ: (188 - 90) * 11 /
    // 98 = 11 degrees. The 169 degrees of step 3 complete the half turn.
    if (p > 90.0f)
        planeStep1And2Roted.z = (p - 90.0f) * planeStep2RotZ / (-90.0f - planeStep1And2RotX) * Side();
    // The pose is rebuilt from the starting rotation instead of being added to the last frame's,
    // so rounding does not build up.
    if (p <= 180.0f) {
        thisTransform->SetRotation(initPlaneRot * engine::Quaternion::Euler(-p, 0.0f, planeStep1And2Roted.z));
        return;
    }
    // When the pitch goes from 178 to 183, the plane is held at 180 and the node takes 180 - 183 =
    // -3 degrees; the max keeps out the part the plane has already made. Over the whole loop the
    // node collects -8 degrees.
    thisTransform->SetRotation(initPlaneRot * engine::Quaternion::Euler(-180.0f, 0.0f, planeStep1And2Roted.z));
    // The pitch beyond the half loop goes to the manoeuvre node, which step 3 levels again.
    aeroRotate->SetLocalRotation(aeroRotate->GetLocalRotation() *
                                 engine::Quaternion::Euler(std::max(previous, 180.0f) - p, 0.0f, 0.0f));
}

float AerobaticFlipFlop::cameraStep1And2And3RotY(float tau, float t1, float t2, float t3) {
    const float b = 0.4f * t1 + t2;
    const float l2 = 0.4f * t3;
    const float l3 = 0.6f * t3;
    if (b <= 0.0f || t3 <= 0.0f)
        return 180.0f;
    const float c = 50.0f / b;
    const float e = (310.0f - l2 * c) / t3;
    tau = std::clamp(tau, 0.0f, b + t3);
    if (tau <= b)
        return 0.5f * (c / b) * tau * tau;
    tau -= b;
    if (tau <= l2)
        return 25.0f + c * tau + 0.5f * (e - c) / l2 * tau * tau;
    const float stage2 = 25.0f + l2 * (c + e) / 2.0f;
    tau -= l2;
    return stage2 + e * tau - 0.5f * e / l3 * tau * tau;
}

float AerobaticFlipFlop::CameraTime() const {
    return step1UsedTime + step2UsedTime + step3UsedTime - step1CameraStartRotTimePro * flipFlopStep1Time;
}

void AerobaticFlipFlop::cameraStep1And2And3Rotation() {
    const float before = cameraStep1And2And3Roted.y;
    const float y = cameraStep1And2And3RotY(CameraTime() + smoothDeltaTime, flipFlopStep1Time, flipFlopStep2Time,
                                            flipFlopStep3Time);
    cameraStep1And2And3Roted.y = y;
    // Only the new part of the yaw is added to the rig's present rotation; the curve itself is
    // unsigned and the side is applied here.
    const float delta = y - before;
    cameraOffsetTF->SetRotation(cameraOffsetTF->GetRotation() *
                                engine::Quaternion::Euler(0.0f, isLeftFlipFlop ? -delta : delta, 0.0f));
}

// The sideways offset follows the yaw, heading for 9 at 130 degrees, while the pull-back follows
// time. The damping velocity in tempV.z carries over from frame to frame.
void AerobaticFlipFlop::CameraStep1And2Position() {
    const float turn = -step3TurnPointCameraRotY;
    const float s = EasingUtils::easeOutQuad(0.0f, aeroCameraStep2And3PosX, cameraStep1And2And3Roted.y / turn);
    // The pull-back runs from the camera's start to the end of step 2, on the plain frame time.
    const float span = (1.0f - step1CameraStartRotTimePro) * flipFlopStep1Time + flipFlopStep2Time;
    const float used = step1UsedTime + step2UsedTime - step1CameraStartRotTimePro * flipFlopStep1Time;
    aeroCameraStep1And2Posed.z =
        AerobaticsUtils::SmoothDamp(aeroCameraStep2PosZ, aeroCameraStep1And2Posed.z, tempV.z, used, span);
    cameraAero->SetLocalPosition({s * Side(), 0.0f, aeroCameraStep1And2Posed.z});
}

// Up to 130 degrees of yaw the camera keeps moving out and gains up to 6 more units of depth;
// beyond that the depth holds and the sideways offset returns to 0 at 180. With step 2 ending at
// 25 degrees, a yaw of 77.5 is half of the 105-degree span, so q is -3.
void AerobaticFlipFlop::CameraStep3Position() {
    const float y = cameraStep1And2And3Roted.y;
    const float turn = -step3TurnPointCameraRotY;
    float s = 0.0f;
    float q = aeroCameraStep3PosZ;
    if (y <= turn) {
        s = EasingUtils::easeOutQuad(0.0f, aeroCameraStep2And3PosX, y / turn);
        // Remembers the last offset before the turning point, so that the way back starts from
        // where the camera really is.
        aeroCameraStep3FirstPos = s;
        const float span = turn - cameraStep2EndRotY;
        q = span > 0.0f ? aeroCameraStep3PosZ * Clamp01((y - cameraStep2EndRotY) / span) : aeroCameraStep3PosZ;
    } else {
        s = EasingUtils::easeInQuad(aeroCameraStep3FirstPos, 0.0f, Clamp01((y - turn) / (180.0f - turn)));
    }
    const engine::Vector3 local = cameraAero->GetLocalPosition();
    // Depth is added as a difference on top of what steps 1 and 2 reached, roughly -16, so step 3
    // ends near -22.
    cameraAero->SetLocalPosition({s * Side(), 0.0f, local.z + (q - aerocameraStep3Posed.z)});
    aerocameraStep3Posed.z = q;
}

void AerobaticFlipFlop::PlaneStep3Rotation() {
    const float y = cameraStep1And2And3Roted.y;
    const float span = 180.0f - cameraStep2EndRotY;
    // Takes back the 8 degrees the node gathered past the half loop: -180 + 188 = 8, eased over
    // the rest of the yaw.
    const float x = EasingUtils::easeOutQuart(0.0f, -180.0f - planeStep1And2RotX,
                                              span > 0.0f ? Clamp01((y - cameraStep2EndRotY) / span) : 1.0f);
    aeroRotate->SetLocalRotation(aeroRotate->GetLocalRotation() *
                                 engine::Quaternion::Euler(x - planeStep3Roted.x, 0.0f, 0.0f));
    planeStep3Roted.x = x;

    // Linear over most of the swing, the last 60 degrees of roll in the last 35 of yaw.
    const float linearEnd = 145.0f;
    // 169 - 60 = 109 degrees fall in the linear part. With step 2 ending at 25 degrees, a yaw of
    // 85 gives 109 * 60 / 120 = 54.5; the second branch starts at the same 109, so there is no
    // jump at 145.
    const float linearRoll = planeStep3RotZ - 60.0f;
    float r = 0.0f;
    if (y <= linearEnd) {
        const float before = linearEnd - cameraStep2EndRotY;
        r = before > 0.0f ? linearRoll * Clamp01((y - cameraStep2EndRotY) / before) : linearRoll;
    } else {
        r = linearRoll + std::min(y - linearEnd, 35.0f) / 35.0f * 60.0f;
    }
    thisTransform->SetRotation(thisTransform->GetRotation() *
                               engine::Quaternion::Euler(0.0f, 0.0f, (r - planeStep3Roted.z) * Side()));
    planeStep3Roted.z = r;
}

void AerobaticFlipFlop::Step4() {
    // Done once, on the first frame of step 4. Step4 does not move cameraAero itself: its return
    // is left to the ResetCameraAero broadcast, and the check below watches the result.
    if (cameraDivorced) {
        cameraOffsetTF->SetParent(thisTransform.Get(), true);
        aeroCameraStep4InitPos = cameraAero->GetLocalPosition();
        cameraDivorced = false;
        Messenger<float>::Broadcast("ResetAeroRotate", 0.2f * flipFlopStep4Time);
        Messenger<engine::Vector3, float, bool>::Broadcast(
            "ResetCameraoffsetTFRot", cameraOffsetTF->GetLocalEulerAngles(), 0.2f * flipFlopStep4Time, false);
        Messenger<float, EaseType>::Broadcast("ResetCameraAero", flipFlopStep4Time, EaseType::easeOutQuint);
    }
    // Setting stateRest makes the handover happen once and also stops the forward movement in
    // DoFlipFlop.
    if (canDoNextAerobatic() && !stateRest) {
        SendMsgEndingForTrail(static_cast<int>(AerobaticType::FlipFlop), 0.0f);
        stateRest = true;
        ResetAfterFlipFlop();
    }
}

void AerobaticFlipFlop::ResetAfterFlipFlop() {
    if (ZoomCameraCombine* zoom = executeOrder->zoomCameraCombine.Get())
        zoom->ResetZoomCameraRight();
    if (FlyControl* fly = playerControl->GetFlyControl())
        fly->ResetGravityParams();
    playerControl->SetSpecialReset();
    // Clears the steering output, so that no value from before the handover is carried into normal
    // flight.
    ControlInputMgr::Instance().Output = {0.0f, 0.0f};
}

// Depth behind the plane is negative z, so from a recorded depth of -22 the limit is -9.9, passed
// after 55 % of the way back.
bool AerobaticFlipFlop::canDoNextAerobatic() const {
    return cameraAero->GetLocalPosition().z >= aeroCameraStep4InitPos.z * canDoNextAeroPosZ;
}

// After a normal end the rig is put exactly on its rest position; otherwise it stays where it is.
// With the timers at zero, another Update without a Prepare would begin step 1 again from the old
// starting rotation.
void AerobaticFlipFlop::ResetEnd(bool normalEnd) {
    ClearProgress();
    Messenger<>::Broadcast("StopResetCameraAero");
    if (normalEnd)
        cameraAero->SetLocalPosition({0.0f, 0.0f, 0.0f});
    playerControl->SetAerobaticLastStep(false);
}

} // namespace Zarn
