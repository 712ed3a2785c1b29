/*
 * Listens for manoeuvre messages and plays the timed returns of four nodes: camera pivot, camera
 * rig, manoeuvre node and model. Each message only fills a Reset record with a duration and
 * starting angles; OnFrame then steps the active ones until Advance clears them.
 * StartOfSpecialMoveGUI must supply the nodes first, since without them manoeuvres are refused and
 * no return moves anything. The pivot, manoeuvre node and model are turned by increments, while
 * the rig is set to absolute values.
 */
#include "game/battle/flight/player_aerobatic_control.h"

#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/flight/aerobatics_manager.h"
#include "game/battle/flight/base_aerobatics.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fly_ctl_params.h"
#include "game/battle/flight/player_auto_pilot.h"
#include "game/battle/flight/player_control5.h"
#include "game/core/base/messenger.h"

#include <algorithm>

namespace Zarn {

using engine::Vector3;

namespace {

Vector3 Corrected(Vector3 angles) {
    return {BaseAerobatics::CorrectRot(angles.x), BaseAerobatics::CorrectRot(angles.y),
            BaseAerobatics::CorrectRot(angles.z)};
}

// Fast at first, slow at the end: from 0 to 40 it has already reached 30 at half time.
float EaseOutQuad(float start, float end, float t) {
    return EasingUtils::Easing(start, end, t, EaseType::easeOutQuad);
}

} // namespace

// The climb-out's camera return starts at 30 % of its top rate even with the pivot pitched 70
// degrees or more, where a curve through 0 would never bring it back.
PlayerAerobaticControl::PlayerAerobaticControl()
    : climbCameraRetrieveRotateSpeedCurve(engine::AnimationCurve(
          {engine::Keyframe{0.0f, 0.3f, 0.0f, 0.7f}, engine::Keyframe{1.0f, 1.0f, 0.7f, 0.0f}})) {}

// On completion the whole record is cleared, including needTime and applied, so callers must
// finish reading it first. With a needTime of 1.0 and frames of 0.4 the used time runs 0.4, 0.8,
// 1.2, and the third call returns true.
bool PlayerAerobaticControl::Reset::Advance(float dt) {
    usedTime += dt;
    if (needTime > usedTime)
        return false;
    *this = {};
    return true;
}

void PlayerAerobaticControl::OnObjectCreated() {
    Messenger<AerobaticType, bool>::AddListener("StartAerobatic", {this, &PlayerAerobaticControl::OnStartAerobatic});
    Messenger<Vector3, float, bool>::AddListener("ResetCameraoffsetTFRot",
                                                 {this, &PlayerAerobaticControl::OnResetCameraoffsetTFRot});
    Messenger<float, EaseType>::AddListener("ResetCameraAero", {this, &PlayerAerobaticControl::OnResetCameraAero});
    Messenger<>::AddListener("StopResetCameraAero", {this, &PlayerAerobaticControl::OnStopResetCameraAero});
    Messenger<float>::AddListener("ResetAeroRotate", {this, &PlayerAerobaticControl::OnResetAeroRotate});
    Messenger<float>::AddListener("ResetFlyControl", {this, &PlayerAerobaticControl::OnResetFlyControl});
}

// Must mirror OnObjectCreated pair for pair: the listeners hold this object's pointer, and one
// left behind would be called after its destruction.
void PlayerAerobaticControl::OnObjectDestroyed() {
    Messenger<AerobaticType, bool>::RemoveListener("StartAerobatic", {this, &PlayerAerobaticControl::OnStartAerobatic});
    Messenger<Vector3, float, bool>::RemoveListener("ResetCameraoffsetTFRot",
                                                    {this, &PlayerAerobaticControl::OnResetCameraoffsetTFRot});
    Messenger<float, EaseType>::RemoveListener("ResetCameraAero", {this, &PlayerAerobaticControl::OnResetCameraAero});
    Messenger<>::RemoveListener("StopResetCameraAero", {this, &PlayerAerobaticControl::OnStopResetCameraAero});
    Messenger<float>::RemoveListener("ResetAeroRotate", {this, &PlayerAerobaticControl::OnResetAeroRotate});
    Messenger<float>::RemoveListener("ResetFlyControl", {this, &PlayerAerobaticControl::OnResetFlyControl});
}

void PlayerAerobaticControl::StartOfSpecialMoveGUI(ExecuteOrder& order) {
    // Drops returns still running, whose angles were measured on the previous nodes.
    _pivot = _rig = _aero = _model = {};
    executeOrder = order;
    playerControl = order.playerControl;
    cameraAero = order.cameraAero;
    cameraOffsetTF = order.cameraOffsetTF;
    aeroRotate = order.aeroRotate;
    fightRotate = order.fightRotate;
}

// A missing autopilot counts as not flying, but a missing player control refuses every manoeuvre.
bool PlayerAerobaticControl::canSpecialMove() const {
    const bool autopilot =
        executeOrder && executeOrder->playerAutoPilot && executeOrder->playerAutoPilot->IsAutoPiloting();
    return !autopilot && playerControl && !playerControl->IsAerobatic;
}

void PlayerAerobaticControl::OnStartAerobatic(AerobaticType type, bool isHorizontalLeft) {
    if (type == AerobaticType::None || !canSpecialMove())
        return;
    playerControl->StartAerobatic(type, isHorizontalLeft);
}

void PlayerAerobaticControl::OnResetCameraoffsetTFRot(Vector3 initialAngles, float needTime, bool onlyX) {
    // The caller says how much turn to take back; the pivot's present rotation is not read. A new
    // request replaces a running one and restarts its clock.
    _pivot = {true, needTime, 0.0f, initialAngles, Vector3::Zero()};
    isOnlyRestX = onlyX;
}

void PlayerAerobaticControl::OnResetCameraAero(float needTime, EaseType easing) {
    if (!cameraAero)
        return;
    // The starting pose is captured once here, because StepRig overwrites the rig every frame and
    // eases from this pose rather than from the current one.
    _rig = {true, needTime, 0.0f, cameraAero->GetLocalEulerAngles(), Vector3::Zero()};
    initCameraAeroPos = cameraAero->GetLocalPosition();
    easeType = easing;
}

void PlayerAerobaticControl::OnStopResetCameraAero() {
    // Stops the rig where it stands; nothing snaps it to rest.
    _rig = {};
    initCameraAeroPos = Vector3::Zero();
}

void PlayerAerobaticControl::OnResetAeroRotate(float needTime) {
    if (aeroRotate)
        _aero = {true, needTime, 0.0f, aeroRotate->GetLocalEulerAngles(), Vector3::Zero()};
}

void PlayerAerobaticControl::OnResetFlyControl(float needTime) {
    if (!fightRotate)
        return;
    _model = {true, needTime, 0.0f, fightRotate->GetLocalEulerAngles(), Vector3::Zero()};
    ZoomCameraCombine* zoom = executeOrder ? executeOrder->zoomCameraCombine.Get() : nullptr;
    // Captured together with the model's angles so that both ease back over the same time.
    initCurrentZoomRight = zoom != nullptr ? zoom->CurrentZoomRight : 0.0f;
}

void PlayerAerobaticControl::OnFrame() {
    const float dt = engine::Time::DeltaTime();
    // A return whose node is missing is not advanced; it stays active with its used time
    // unchanged.
    if (_pivot.active && cameraOffsetTF)
        StepPivot(dt);
    if (_rig.active && cameraAero)
        StepRig(dt);
    if (_aero.active && aeroRotate)
        StepNode(_aero, *aeroRotate, dt);
    if (_model.active && fightRotate) {
        // The camera's sideways swing comes back beside the model.
        if (ZoomCameraCombine* zoom = executeOrder ? executeOrder->zoomCameraCombine.Get() : nullptr)
            zoom->CurrentZoomRight =
                EaseOutQuad(initCurrentZoomRight, 0.0f, std::min((_model.usedTime + dt) / _model.needTime, 1.0f));
        // Has to follow the zoom: the last step clears _model, and with it the needTime that the
        // zoom divides by.
        StepNode(_model, *fightRotate, dt);
    }
}

void PlayerAerobaticControl::StepPivot(float dt) {
    // A pivot that starts level about x has nothing to return from.
    if (_pivot.initial.x != 0.0f) {
        // Uses the time before this frame is added, so the first step has t = 0 and turns nothing.
        const float t = std::min(_pivot.usedTime / _pivot.needTime, 1.0f);
        const Vector3 initial = Corrected(_pivot.initial);
        const Vector3 e{EaseOutQuad(0.0f, initial.x, t), isOnlyRestX ? 0.0f : EaseOutQuad(0.0f, initial.y, t),
                        isOnlyRestX ? 0.0f : EaseOutQuad(0.0f, initial.z, t)};
        // Only the difference from the last step is turned, so rotation added by other code
        // survives. With a corrected x of 40, t = 0.4 gives 25.6 and t = 0.5 gives 30, so that
        // step turns -4.4 degrees. With isOnlyRestX the y and z shares stay 0.
        cameraOffsetTF->SetRotation(cameraOffsetTF->GetRotation() * engine::Quaternion::Euler(_pivot.applied - e));
        _pivot.applied = e;
    }
    _pivot.Advance(dt);
}

void PlayerAerobaticControl::StepRig(float dt) {
    const float t = std::min(_rig.usedTime / _rig.needTime, 1.0f);
    Vector3 euler = cameraAero->GetLocalEulerAngles();
    // Only yaw is eased; pitch and roll are written back as read. The easing is the one the
    // message chose.
    euler.y = EasingUtils::Easing(BaseAerobatics::CorrectRot(_rig.initial.y), 0.0f, t, easeType);
    cameraAero->SetLocalEulerAngles(euler);
    cameraAero->SetLocalPosition({EasingUtils::Easing(initCameraAeroPos.x, 0.0f, t, easeType), 0.0f,
                                  EasingUtils::Easing(initCameraAeroPos.z, 0.0f, t, easeType)});
    if (_rig.Advance(dt))
        initCameraAeroPos = Vector3::Zero();
}

void PlayerAerobaticControl::StepNode(Reset& reset, engine::Transform& node, float dt) {
    // Counts this frame in advance, so the final step reaches t = 1 and the full opposite angle is
    // applied before Advance clears the record.
    const float t = std::min((reset.usedTime + dt) / reset.needTime, 1.0f);
    const Vector3 initial = Corrected(reset.initial);
    const Vector3 e{EaseOutQuad(0.0f, -initial.x, t), EaseOutQuad(0.0f, -initial.y, t),
                    EaseOutQuad(0.0f, -initial.z, t)};
    // The target is the negated start: for a corrected roll of -60, half time gives 45 and the end
    // 60. Turning by the difference from applied makes the steps add up to exactly that.
    node.SetLocalRotation(node.GetLocalRotation() * engine::Quaternion::Euler(e - reset.applied));
    reset.applied = e;
    reset.Advance(dt);
}

} // namespace Zarn
