/*
 * Works out the player's speed, camera zoom, turn rate, gravity share, engine sound and boost
 * energy from two buttons. StartOfSpeedControl must run first, since it fills playerPlaneAction
 * and the limits. SpeedUpAction and SpeedDownAction choose a target and stamp a transition through
 * CommonTail; OnFrame then carries it out, easing with RetrieveFirstStep and, near the target
 * after a boost, settling with RetrieveLastStep. The two release flags and speedControlType select
 * the branch, and each moving branch broadcasts a message that wings and spoilers listen for.
 */
#include "game/battle/flight/speed_control.h"

#include "engine/audio/audio_source.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/effects/speed_line_manager.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/units/battlefield_units_mgr.h"
#include "game/core/base/messenger.h"
#include "game/data/tables/app_cfg_data.h"
#include "game/data/tables/cfg_data_collection.h"

#include <cmath>

namespace Zarn {

using engine::Mathf;
using engine::Time;

namespace {

// Engine sound while boosting and while braking, relative to its resting volume.
constexpr float kBoostVolumeRise = 0.6f;
// Pitches are absolute targets, against 1 at rest, while the volume figures are added to or taken
// from orgPlaneVolome.
constexpr float kBoostPitch = 2.5f;
constexpr float kBrakeVolumeDrop = 0.1f;
constexpr float kBrakePitch = 0.8f;
// The field-of-view ratio grows with the cube of the plane's agility.
constexpr float kFieldViewRatioScale = 5.0f / 129600.0f;

float Now() {
    return static_cast<float>(Time::GameTime());
}

} // namespace

// Needs playerPlaneAction to be set, so anything that reads a property, SetLimits included, has to
// wait for StartOfSpeedControl.
const PlaneProperty& SpeedControl::Property() const {
    return playerPlaneAction->PlaneProperty;
}

const FlyCtlParams& SpeedControl::FlightParams() const {
    // The defaults are static because a reference to them is returned and must outlive the call.
    static const FlyCtlParams defaults;
    return playerControl ? playerControl->GetFlyCtrParams() : defaults;
}

bool SpeedControl::IsAerobatic() const {
    return playerControl && playerControl->IsAerobatic;
}

// The last step of a climb-out no longer counts, so normal speed control resumes while that step
// is still flying.
bool SpeedControl::InClimbOut() const {
    return playerControl && playerControl->IsAerobatic && playerControl->AerobaticType() == AerobaticType::Climbout &&
           !playerControl->AerobaticLastStep();
}

float SpeedControl::SpeedScaleOnClimb() const {
    return Property().SpeedScaleOnClimb;
}
float SpeedControl::EnergyConsumeSubScaleOnAcc() const {
    return Property().EnergyConsumeSubScaleOnAcc;
}

void SpeedControl::StartOfSpeedControl(ExecuteOrder& executeOrder) {
    zoomForwardVelocity = speedVelocity = volumeVelocity = pitchVelocity = currentGravitySpeedVec = 0.0f;
    rotateSpeedVelocity = engine::Vector3::Zero();
    isUpReleased = isDownReleased = true;
    isSpeedUp = false;
    rotateSpeedUpTime = rotateSpeedAdjustTime = 0.6f;
    // With the type at none, OnFrame does no more than track gravity and stop the speed lines
    // until a button is first pressed.
    speedControlType = SpeedControlType::none;

    playerControl = executeOrder.playerControl;
    playerPlaneAction = executeOrder.playerPlaneAction;
    zoomCameraCombine = executeOrder.zoomCameraCombine;
    speedLineManager = executeOrder.speedLineManager;
    // The volume found here is the resting level that the boost, the brake and ResetSpeedStatus
    // all refer back to.
    if (FlyAudioSource)
        orgPlaneVolome = FlyAudioSource->volume;

    SetLimits();
    // The cube makes agile planes recover their view much faster: a RotateSpeed of 60 gives 216000
    // * 5 / 129600, about 8.3.
    fieldViewRatio = kFieldViewRatioScale * std::pow(Property().RotateSpeed, 3.0f);
    InitAgilityData();
    gravityArg = CfgDataCollection::GetAppCfgData()->GravityArg();
}

// Derives the speed range and the rate of change from the plane's current properties. A MinSpeed
// of 100 with a decelerate scale of 0.2 gives a floor of 80; a NormalSpeed of 200 with an
// Acceleration of 0.5 gives a rate of 50 per second. That rate divides the transition times, so it
// must not be zero.
void SpeedControl::SetLimits() {
    const PlaneProperty& property = Property();
    maxSpeed = property.MaxSpeed;
    minSpeed = property.MinSpeed * (1.0f - property.SpeedDownScaleOnDecelerate);
    originSpeed = property.NormalSpeed;
    adjustSpeedAcc = originSpeed * 0.5f * property.Acceleration;
}

// Refreshes only the limits, so it can run in flight without touching playerSpeed; InitAgilityData
// would throw the plane back to its normal speed.
void SpeedControl::UpdateOfSpeedControl() {
    SetLimits();
}

void SpeedControl::InitAgilityData() {
    const PlaneProperty& property = Property();
    playerSpeed = NormalSpeed = property.NormalSpeed;
    originRotateSpeed.x = originRotateSpeed.y = property.RotateSpeed;
    rotateSpeed = originRotateSpeed;
    gravityRotateSpeed.x = rotateSpeed.x;
    gravityRotateSpeed.y = rotateSpeed.y;
}

void SpeedControl::SpeedUpAction(bool isPress) {
    if (isPress) {
        speedControlType = SpeedControlType::speedUp;
        isSpeedUp = true;
        isUpReleased = false;
        StartRoutine(SpeedUpCameraMove());
        adjustSpeed = maxSpeed;
        adjustEndZoomForward = zoomCameraCombine ? zoomCameraCombine->ZoomForwardMin : 0.0f;
        const float exceedTimePro = FlightParams().speedControlExceedTimePro;
        // The stretch up to cruise speed is weighted by exceedTimePro and the rest counts in full.
        // With cruise 200, maximum 300, a rate of 50 and a factor of 0.5, starting at 150 takes
        // 0.5 + 2 = 2.5 seconds; starting at 250 takes 1 second.
        const float duration = playerSpeed < originSpeed
                                   ? exceedTimePro * (originSpeed - playerSpeed) / adjustSpeedAcc +
                                         (adjustSpeed - originSpeed) / adjustSpeedAcc
                                   : std::fabs(adjustSpeed - playerSpeed) / adjustSpeedAcc;
        CommonTail(duration);
        return;
    }
    isUpReleased = true;
    if (!isDownReleased) {
        retrieveLastNeedTime = 0.0f;
        speedVelocity = 0.0f;
        return;
    }
    ReturnToCruise();
}

void SpeedControl::SpeedDownAction(bool isPress) {
    if (isPress) {
        isDownReleased = false;
        isSpeedUp = false;
        speedControlType = SpeedControlType::speedDown;
        adjustSpeed = minSpeed;
        adjustEndZoomForward = zoomCameraCombine ? zoomCameraCombine->ZoomForwardMax : 0.0f;
        const float exceedTimePro = FlightParams().speedControlExceedTimePro;
        // This mirrors the boost: here the stretch above cruise speed is the weighted one, and a
        // plane already at or below cruise takes the plain distance over the rate.
        const float duration = playerSpeed > originSpeed
                                   ? exceedTimePro * (playerSpeed - originSpeed) / adjustSpeedAcc +
                                         (originSpeed - adjustSpeed) / adjustSpeedAcc
                                   : std::fabs(adjustSpeed - playerSpeed) / adjustSpeedAcc;
        CommonTail(duration);
        return;
    }
    isDownReleased = true;
    if (!isUpReleased) {
        retrieveLastNeedTime = 0.0f;
        speedVelocity = 0.0f;
        return;
    }
    // With no button left held a boost is over too, even when its button went up while braking:
    // otherwise the boost flag would outlive both buttons and keep the energy from refilling.
    ReturnToCruise();
}

// Starts the way back to cruise speed and neutral zoom. speedControlType keeps its value on
// purpose of the branch choice in OnFrame, which reads it to pick the easing curve of the return.
void SpeedControl::ReturnToCruise() {
    isSpeedUp = false;
    adjustSpeed = originSpeed;
    if (zoomCameraCombine)
        zoomCameraCombine->CameraZoomVelocity.z = 0.0f;
    adjustEndZoomForward = 0.0f;
    CommonTail(std::fabs(originSpeed - playerSpeed) / adjustSpeedAcc);
}

// Stamps the start of a transition. It must see playerSpeed and the zoom as they are at this
// moment, because RetrieveFirstStep eases from these stored values and not from the previous
// frame.
void SpeedControl::CommonTail(float duration) {
    adjustSpeedStartTime = Time::GameTime();
    adjustSpeedStartSpeed = playerSpeed;
    adjustStartZoomForward = zoomCameraCombine ? zoomCameraCombine->CurrentZoomForward : 0.0f;
    // When the plane is already at its target the duration comes out as 0; the floor of one
    // smoothed frame keeps the division in RetrieveFirstStep meaningful.
    adjustSpeedNeedTime = std::fmax(duration, Time::SmoothDeltaTime());
    retrieveLastNeedTime = 0.0f;
    speedVelocity = 0.0f;
}

// Resets the buttons and the sound only. playerSpeed, adjustSpeed and a running transition stay as
// they are.
void SpeedControl::ResetSpeedStatus() {
    isUpReleased = isDownReleased = true;
    isSpeedUp = false;
    if (!FlyAudioSource)
        return;
    volumeVelocity = pitchVelocity = 0.0f;
    FlyAudioSource->volume = orgPlaneVolome;
    FlyAudioSource->pitch = 1.0f;
}

void SpeedControl::OnFrame() {
    if (!playerPlaneAction)
        return;
    if (InClimbOut()) {
        // The climb-out flies its own speed; the transition restarts from wherever it leaves off.
        StopSpeedUpEffect();
        adjustSpeedStartTime = Time::GameTime();
        adjustSpeedStartSpeed = playerSpeed;
        if (zoomCameraCombine)
            adjustStartZoomForward = zoomCameraCombine->CurrentZoomForward;
        adjustSpeedNeedTime = std::fmax(std::fabs(adjustSpeed - originSpeed) / adjustSpeedAcc, Time::SmoothDeltaTime());
        // Returning here also holds the gravity values, turn rate and sound, and since no speed
        // message goes out, a RotateWing does not move during the climb-out.
        return;
    }
    StepGravity();

    const FlyCtlParams& params = FlightParams();
    if (isUpReleased && isDownReleased) {
        if (speedControlType == SpeedControlType::none) {
            StopSpeedUpEffect();
            return;
        }
        // The return from braking eases all the way. The return from a boost eases until it is
        // within kLastStepWindow of the target and then hands over to the damped last step.
        if (speedControlType == SpeedControlType::speedDown)
            RetrieveFirstStep(params.speedControlDownEaseType);
        else if (std::fabs(playerSpeed - adjustSpeed) < kLastStepWindow)
            RetrieveLastStep();
        else
            RetrieveFirstStep(params.speedControlUpRetEaseType);
        // The broadcast repeats every frame of the return because a RotateWing takes one smoothing
        // step per message; a single message would move it by one step only.
        Messenger<>::Broadcast("InAdjustSpeed");
        StepSound(orgPlaneVolome, 1.0f);
        RetrieveRotateSpeed();
        ResetFieldOfView();
        StopSpeedUpEffect();
        return;
    }
    if (speedControlType == SpeedControlType::speedDown) {
        RetrieveFirstStep(params.speedControlDownEaseType);
        Messenger<>::Broadcast("InDownSpeed");
        StepSound(orgPlaneVolome - kBrakeVolumeDrop, kBrakePitch);
        IncreaseRotateSpeed();
        StopSpeedUpEffect();
    } else if (speedControlType == SpeedControlType::speedUp) {
        RetrieveFirstStep(params.speedControlUpEaseType);
        Messenger<>::Broadcast("InUpSpeed");
        // If the energy runs out in this call, the release flags it sets change the branch from
        // the next frame on; the rest of this frame still plays as a boost.
        ReduceEnergy();
        StepSound(orgPlaneVolome + kBoostVolumeRise, kBoostPitch);
        if (IsAerobatic())
            StopSpeedUpEffect();
        else
            StartSpeedUpEffect();
    }
}

void SpeedControl::StepGravity() {
    // The result is -90 with the nose straight up, 0 in level flight and 90 straight down, so a
    // negative angle means climbing.
    const float angle = engine::Vector3::Angle(GetTransform().Forward(), engine::Vector3::Up()) - 90.0f;
    const float share = angle < 0.0f ? gravityArg - SpeedScaleOnClimb() : gravityArg;
    gravitySpeed = playerSpeed * share;
    // At speed 200 with gravityArg 0.3 and a climb scale of 0.1, 45 degrees of climb gives -45 *
    // 40 / 90 = -20, while 45 degrees of dive gives 45 * 60 / 90 = 30. The result is kept apart
    // from playerSpeed.
    currentGravitySpeed = angle * gravitySpeed / 90.0f;
    __currentGravitySpeed = Mathf::SmoothDamp(__currentGravitySpeed, currentGravitySpeed, currentGravitySpeedVec,
                                              kGravitySmoothTime, Time::DeltaTime());
}

void SpeedControl::RetrieveFirstStep(EaseType ease) {
    const float elapsed = Now() - static_cast<float>(adjustSpeedStartTime);
    // Progress comes from elapsed time and stops at 1, so the path does not depend on the frame
    // rate and a held button simply stays at the target.
    const float t = Mathf::Clamp01(elapsed / adjustSpeedNeedTime);
    const float before = playerSpeed;
    // The target was chosen when the button changed, and UpdateOfSpeedControl may have moved the
    // limits since; clamping here respects the current ones.
    playerSpeed = EasingUtils::Easing(adjustSpeedStartSpeed, Mathf::Clamp(adjustSpeed, minSpeed, maxSpeed), t, ease);
    const float dt = Time::DeltaTime();
    if (zoomCameraCombine) {
        const float zoomBefore = zoomCameraCombine->CurrentZoomForward;
        zoomCameraCombine->CurrentZoomForward =
            EasingUtils::Easing(adjustStartZoomForward, adjustEndZoomForward, t, ease);
        zoomForwardVelocity = dt > 0.0f ? (zoomCameraCombine->CurrentZoomForward - zoomBefore) / dt : 0.0f;
    }
    // The measured rate is what RetrieveLastStep continues from, so the handover has no jump. A
    // frame of zero length gives 0 instead of a division by zero.
    speedVelocity = dt > 0.0f ? (playerSpeed - before) / dt : 0.0f;
    retrieveLastNeedTime = adjustSpeedNeedTime - elapsed;
}

void SpeedControl::RetrieveLastStep() {
    // Normally the time left over from the easing serves as the smoothing time. If none is left,
    // or CommonTail has cleared it, it is worked out again from the remaining distance.
    if (retrieveLastNeedTime <= 0.0f)
        retrieveLastNeedTime = std::fabs(playerSpeed - adjustSpeed) / adjustSpeedAcc;
    if (zoomCameraCombine)
        zoomCameraCombine->CurrentZoomForward =
            Mathf::SmoothDamp(zoomCameraCombine->CurrentZoomForward, adjustEndZoomForward, zoomForwardVelocity,
                              retrieveLastNeedTime, Time::DeltaTime());
    playerSpeed = Mathf::SmoothDamp(playerSpeed, Mathf::Clamp(adjustSpeed, minSpeed, maxSpeed), speedVelocity,
                                    retrieveLastNeedTime, Time::DeltaTime());
}

void SpeedControl::StepSound(float volume, float pitch) {
    if (!FlyAudioSource)
        return;
    engine::AudioSource& source = *FlyAudioSource;
    // Sharing the transition's duration makes the sound change at about the pace of the speed.
    source.volume = Mathf::SmoothDamp(source.volume, volume, volumeVelocity, adjustSpeedNeedTime, Time::DeltaTime());
    source.pitch = Mathf::SmoothDamp(source.pitch, pitch, pitchVelocity, adjustSpeedNeedTime, Time::DeltaTime());
}

void SpeedControl::ReduceEnergy() {
    PlayerPlaneAction& action = *playerPlaneAction;
    // With a consumption of 10 per second and a saving of 0.2, a boost costs 8 per second.
    action.NowEnergy -= Time::DeltaTime() * CfgDataCollection::GetAppCfgData()->SpeedUpConsumption() *
                        (1.0f - EnergyConsumeSubScaleOnAcc());
    if (action.NowEnergy > 0.0f)
        return;
    // Out of energy: the boost ends by itself, though the player still holds the button.
    isUpReleased = isDownReleased = true;
    isSpeedUp = false;
    adjustSpeed = originSpeed;
    adjustEndZoomForward = 0.0f;
    // speedControlType is still speedUp, so OnFrame returns along the boost's curves. When the
    // player does let go, ReturnToCruise stamps a new transition from the speed reached by then.
    CommonTail(std::fabs(adjustSpeed - playerSpeed) / adjustSpeedAcc);
}

// Braking lets the plane turn faster. The target is built from originRotateSpeed, not from the
// current rate, so calling this every frame does not pile the bonus up.
void SpeedControl::IncreaseRotateSpeed() {
    const float dt = Time::DeltaTime();
    rotateSpeed.x = Mathf::SmoothDamp(rotateSpeed.x, originRotateSpeed.x + addRotateSpeed, rotateSpeedVelocity.x,
                                      rotateSpeedUpTime, dt);
    rotateSpeed.y = Mathf::SmoothDamp(rotateSpeed.y, originRotateSpeed.y + addRotateSpeed, rotateSpeedVelocity.y,
                                      rotateSpeedUpTime, dt);
    gravityRotateSpeed.x = rotateSpeed.x;
    gravityRotateSpeed.y = rotateSpeed.y;
}

void SpeedControl::RetrieveRotateSpeed() {
    const float dt = Time::DeltaTime();
    // The velocities are shared with IncreaseRotateSpeed, so letting go of the brake halfway
    // reverses the change smoothly.
    rotateSpeed.x =
        Mathf::SmoothDamp(rotateSpeed.x, originRotateSpeed.x, rotateSpeedVelocity.x, rotateSpeedAdjustTime, dt);
    rotateSpeed.y =
        Mathf::SmoothDamp(rotateSpeed.y, originRotateSpeed.y, rotateSpeedVelocity.y, rotateSpeedAdjustTime, dt);
    gravityRotateSpeed.x = rotateSpeed.x;
    gravityRotateSpeed.y = rotateSpeed.y;
}

void SpeedControl::StartSpeedUpEffect() {
    // OnFrame calls this on every boosting frame; the isActive test avoids asking for a start
    // while the lines already run.
    if (speedLineManager && !speedLineManager->isActive)
        speedLineManager->BeginSpeedLine();
}

void SpeedControl::StopSpeedUpEffect() {
    if (speedLineManager && speedLineManager->isActive)
        speedLineManager->StopSpeedLine();
}

void SpeedControl::ResetFieldOfView() {
    if (!CameraManager::Exist())
        return;
    engine::Camera& camera = *CameraManager::Inst()->CurrentCamera();
    // Closes part of the gap each frame: with a ratio of 8.3 and a frame of 0.02 seconds that is
    // about 8 percent.
    camera.fieldOfView =
        Mathf::Lerp(camera.fieldOfView, CameraManager::NormalFieldView, Time::DeltaTime() * fieldViewRatio * 0.5f);
}

engine::Routine SpeedControl::SpeedUpCameraMove() {
    // A cameraMove shorter than 1 switches the shake off.
    if (cameraMove.SqrMagnitude() < 1.0f)
        co_return;
    if (EnterAnimMgr::IsPlayingNow())
        co_await engine::NextFrame{};
    const bool loaded = GameRoomMgr::Exist() && GameRoomMgr::Inst()->FinishLoadBattlefield;
    const bool hasPlayer = BattlefieldUnitsMgr::Exist() && BattlefieldUnitsMgr::Inst()->Player() != nullptr;
    // These conditions are tested after the possible wait above, so they describe the frame in
    // which the shake would begin.
    if (!loaded || !hasPlayer || IsAerobatic() || !CameraManager::Exist())
        co_return;
    engine::Ref<engine::Camera> camera = CameraManager::Inst()->CurrentCamera();
    // The camera and the aerobatic state are tested on every pass, since either can change while
    // the routine is suspended between frames.
    for (float e = 0.0f; e < cameraMoveTime && !IsAerobatic() && camera; e += Time::DeltaTime()) {
        // The swing fades in a straight line: halfway through cameraMoveTime it is at half
        // strength. The components of cameraMove set how fast each axis swings, not how far.
        const float a = 1.0f - e / cameraMoveTime;
        camera->GetTransform().SetLocalEulerAngles(
            {a * std::sin(e * cameraMove.x), a * std::sin(e * cameraMove.y), a * std::sin(e * cameraMove.z)});
        co_await engine::NextFrame{};
    }
    // A loop cut short by an aerobatic move leaves the camera tilted, so the local rotation is put
    // back to zero here.
    if (camera)
        camera->GetTransform().SetLocalEulerAngles(engine::Vector3::Zero());
}

} // namespace Zarn
