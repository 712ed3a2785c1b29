/*
 * Runs the climb-out manoeuvre frame by frame: the plane pitches up while its camera pivot,
 * detached from it, falls behind, then the pivot is attached again and eased back to its resting
 * place. Prepare sets up a run, and Update then moves the plane before the camera, since the
 * camera step measures how far the plane went. The pitch-finished flag switches both halves from
 * pulling up to recovering. Once zoom and rotation have nearly settled, ResetAfterClimbout sets
 * the ending flag, and from then on Update only levels the camera until the closing message goes
 * out.
 */
#include "game/battle/flight/aerobatic_climbout.h"

#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_aerobatic_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/speed_control.h"
#include "game/core/base/messenger.h"
#include "game/core/math/easing_curves_util.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

constexpr float kRetrieveNeedTime = 0.2f;

} // namespace

float AerobaticClimbout::RestingZoomForward() const {
    // Without a zoom rig there is no resting offset to wait for.
    const ZoomCameraCombine* zoom = executeOrder ? executeOrder->zoomCameraCombine.Get() : nullptr;
    return zoom != nullptr ? zoom->ZoomForward : 0.0f;
}

void AerobaticClimbout::ZoomTowards(float target, float smoothTime) {
    if (ZoomCameraCombine* zoom = executeOrder ? executeOrder->zoomCameraCombine.Get() : nullptr) {
        zoom->SetZoomCameraForward(target, smoothTime);
        return;
    }
    currentZoomForward =
        engine::Mathf::SmoothDamp(currentZoomForward, target, zoomVelocity, smoothTime, engine::Time::DeltaTime());
}

// The pivot is detached with its world pose kept, so the plane's pitch does not swing the camera.
// Recording the plane's position here keeps the first FallBehind from adding a jump left over from
// an earlier run.
void AerobaticClimbout::Prepare(bool) {
    SendMsgEndingForTrail(static_cast<int>(AerobaticType::Climbout), 0.0f);
    isVerticleSpecialRotateAngleFinished = false;
    cameraOffsetTF->SetParent(nullptr, true);
    lastPlayerPosition = thisTransform->GetPosition();
    isCamRotRetrieveApproximatelyFinished = false;
    currentCamera = CameraManager::Exist() ? CameraManager::Inst()->CurrentCamera() : nullptr;
    Messenger<float, EaseType>::Broadcast("ResetCameraAero", 0.6f, EaseType::easeOutQuad);
    Messenger<float>::Broadcast("ResetAeroRotate", 0.6f);
    srcAngleVelocity = {};
    ending = false;
}

void AerobaticClimbout::Update() {
    if (ending) {
        RetrieveCameraRotation();
        return;
    }
    DoPlayerClimbout();
    // This is the test CameraPosition uses to end the climb, so the rotation step is left out once
    // both conditions hold. On the frame the pull-up finishes the call does nothing, because the
    // pivot has no parent until CameraPosition attaches it.
    if (isVerticleSpecialRotateAngleFinished &&
        !(std::fabs(RestingZoomForward()) < 0.1f && isCamRotRetrieveApproximatelyFinished))
        RetrieveCameraRotation();
    CameraPosition();
}

void AerobaticClimbout::DoPlayerClimbout() {
    const float sf = engine::Time::SmoothDeltaTime();
    const float now = static_cast<float>(engine::Time::GameTime());
    engine::Transform& plane = *thisTransform;
    // Damping aims at 90, past the cap, so the plane still turns briskly as it reaches 70 instead
    // of creeping up to it. A step from 68 to 72 turns the plane by the remaining 2 and ends the
    // pull-up.
    if (!isVerticleSpecialRotateAngleFinished) {
        const float old = rotatedAngle.x;
        const float next = engine::Mathf::SmoothDamp(old, 90.0f, rotateVelocity.x, 0.5f, engine::Time::DeltaTime());
        // Capped at 70 in total, however far the last step would go.
        plane.Rotate({-(std::min(next, kPitch) - std::min(old, kPitch)), 0.0f, 0.0f});
        // The uncapped value is stored: held at the cap, it could never exceed kPitch and the
        // pull-up would not end.
        rotatedAngle.x = next;
        if (next > kPitch) {
            verticalSpeedStartTime = now;
            isVerticleSpecialRotateAngleFinished = true;
        }
    } else if (now >= verticalSpeedStartTime + verticalSpeedStaticTime) {
        // Steering comes back only after verticalSpeedStaticTime has passed since the pull-up
        // ended; until then the plane holds its attitude.
        FlyControl* fly = playerControl->GetFlyControl();
        const engine::Vector2 output = ControlInputMgr::Instance().Output;
        if (fly != nullptr) {
            fly->setFighterLocal(output.x, output.y, 0.0f, playerControl->maxFighterAngle);
            fly->setGravityMove(output.x, output.y, 0.0f, true);
            fly->DoGeneralFollow();
        }
    }
    const SpeedControl* speed = executeOrder->speedControl.Get();
    const float forward = speed != nullptr ? speed->GetSpeed() : 0.0f;
    plane.Translate(engine::Vector3::Forward() * (forward * sf));
}

// Carries the detached pivot along with the plane's movement since the last call, less 10 units
// per second along the plane's forward, so the gap widens steadily.
void AerobaticClimbout::FallBehind() {
    const engine::Vector3 position = thisTransform->GetPosition();
    const engine::Vector3 moved = position - lastPlayerPosition;
    cameraOffsetTF->SetPosition(cameraOffsetTF->GetPosition() + moved -
                                thisTransform->Forward() * (engine::Time::SmoothDeltaTime() * 10.0f));
    lastPlayerPosition = position;
}

void AerobaticClimbout::CameraPosition() {
    if (FlyControl* fly = playerControl->GetFlyControl())
        fly->setCameraOffset();
    if (!isVerticleSpecialRotateAngleFinished) {
        ZoomTowards(-30.0f, 1.0f);
        FallBehind();
        return;
    }
    if (std::fabs(RestingZoomForward()) < 0.1f && isCamRotRetrieveApproximatelyFinished) {
        ResetAfterClimbout();
        return;
    }
    RetrieveCameraPosition();
    ZoomTowards(0.0f, 0.2f);
}

void AerobaticClimbout::RetrieveCameraPosition() {
    engine::Transform& pivot = *cameraOffsetTF;
    // The first call after the pull-up only attaches the pivot, keeping its world pose, and makes
    // up this frame's movement, which happened while it was still detached. Later calls ease the
    // local offset, as the parent now carries the pivot.
    if (pivot.GetParent() == nullptr) {
        pivot.SetParent(thisTransform.Get(), true);
        FallBehind();
        srcAngleVelocity = {};
        retrieveCameraOffsetVelocity = {};
        return;
    }
    engine::Vector3 local = pivot.GetLocalPosition();
    const float smooth = std::fabs(local.x) < 1.0f && std::fabs(local.z) < 1.0f ? 0.1f : kRetrieveNeedTime;
    const float dt = engine::Time::DeltaTime();
    local.x = engine::Mathf::SmoothDampAngle(local.x, orgCameraOffsetPos.x, retrieveCameraOffsetVelocity.x, smooth, dt);
    local.y = engine::Mathf::SmoothDampAngle(local.y, orgCameraOffsetPos.y, retrieveCameraOffsetVelocity.y, smooth, dt);
    local.z = engine::Mathf::SmoothDampAngle(local.z, orgCameraOffsetPos.z, retrieveCameraOffsetVelocity.z, smooth, dt);
    pivot.SetLocalPosition(local);
}

void AerobaticClimbout::RetrieveCameraRotation() {
    engine::Transform& pivot = *cameraOffsetTF;
    // Without a parent the local angles would be world angles, and levelling them would not line
    // the camera up with the plane.
    if (pivot.GetParent() == nullptr)
        return;
    const engine::Vector3 e = pivot.GetLocalEulerAngles();
    // The signed shortest way to level: a pitch of 350 gives +10 and rises to 360 rather than
    // unwinding through 180.
    const float delta = engine::Mathf::DeltaAngle(e.x, 0.0f);
    const float b = std::fabs(delta);
    const float m = std::max(b, kPitch);
    // Progress for the speed curve: 0 at kPitch or more from level, 1 when level. With 35 left of
    // 70 it is 0.5.
    const float t = std::clamp((m - b) / m, 0.0f, 1.0f);
    const float c = aerobaticControl->climbCameraRetrieveRotateSpeedCurve.Evaluate(t);
    const float rate = aerobaticControl->climbCameraRetrieveMaxRotateSpeed;
    // Capping the step at the remaining angle keeps the pitch from overshooting level and swinging
    // back.
    const float x = e.x + (delta > 0.0f ? 1.0f : -1.0f) * std::min(b, c * rate * engine::Time::SmoothDeltaTime());
    const float dt = engine::Time::DeltaTime();
    const float y = engine::Mathf::SmoothDampAngle(e.y, 0.0f, srcAngleVelocity.y, 0.2f, dt);
    const float z = engine::Mathf::SmoothDampAngle(e.z, 0.0f, srcAngleVelocity.z, 0.2f, dt);
    pivot.SetLocalEulerAngles({x, y, z});
    const float r = std::fabs(engine::Mathf::DeltaAngle(x, 0.0f));
    // The closing stage looks at pitch alone but wants it within 0.02; before that, 2 in pitch and
    // 0.5 in yaw and roll are enough to let the climb end.
    if (ending) {
        if (r < 0.02f) {
            playerControl->SetAerobaticLastStep(false);
            SendMsgEndForTrail();
        }
    } else if (r < 2.0f && std::fabs(engine::Mathf::DeltaAngle(y, 0.0f)) <= 0.5f &&
               std::fabs(engine::Mathf::DeltaAngle(z, 0.0f)) <= 0.5f) {
        isCamRotRetrieveApproximatelyFinished = true;
    }
}

void AerobaticClimbout::ResetAfterClimbout() {
    // Prepare does not clear the turned angle or its velocity, so a following climb relies on this
    // to start its pull-up from zero.
    rotatedAngle = {};
    rotateVelocity = {};
    playerControl->SetSpecialReset();
    ending = true;
}

} // namespace Zarn
