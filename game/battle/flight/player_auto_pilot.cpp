/*
 * Takes over a plane that leaves the battle area and brings it back towards the centre point.
 * OnFrame checks the limits, starts and ends the takeover, and announces both by message. While it
 * lasts, ExecuteOrder is disabled, and DoPosition and DoRotate move the plane, its model and the
 * camera. The damping velocities are kept between frames, so they are cleared when a new plane is
 * set up.
 */
#include "game/battle/flight/player_auto_pilot.h"

#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/field/enter_anim_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/hud/text_manager.h"
#include "game/core/base/messenger.h"
#include "game/core/time/time_ex.h"
#include "game/ui/pages/i18n/language_manager.h"

#include <cmath>

namespace Zarn {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

void PlayerAutoPilot::StartOfPlayerAutoPilot(ExecuteOrder& order) {
    _isAutoPiloting = false;
    _playerPositionVelocity = _cameraPositionVelocity = Vector3::Zero();
    _fighterRollVelocity = 0.0f;
    executeOrder = order;
    playerControl = order.playerControl;
    modelTF = order.fightRotate;
    carmeraOffsetTF = order.cameraOffsetTF;
    zoomCameraCombine = order.zoomCameraCombine;
}

bool PlayerAutoPilot::IsCanDoAutoPoliting() const {
    // Without a player control the plane counts as not being in a manoeuvre.
    return !_isAutoPiloting && !(playerControl && playerControl->IsAerobatic);
}

// Each axis is tested alone, so the area is a square: with a limit of 1000, (900, 900) is still
// inside though about 1273 from the origin. Height is ignored here.
bool PlayerAutoPilot::IsOutHorizLimit(float x, float, float z) {
    return std::fabs(x) > HorizLimit || std::fabs(z) > HorizLimit;
}

// More than a query: when it returns true it has also set the hint and shown it. Distance is
// tested first, so a plane both too far and too high is told "Too Far".
bool PlayerAutoPilot::IsInAutoPolitingCondition() {
    const Vector3 position = GetTransform().GetPosition();
    if (IsOutHorizLimit(position.x, position.y, position.z))
        _hint = "Too Far";
    else if (position.y >= MaxHeigh)
        _hint = "Too High";
    else
        return false;
    if (TextManager::Exist())
        TextManager::Inst()->ShowAutoPilotInfo(LanguageManager::GetValue(_hint));
    return true;
}

void PlayerAutoPilot::StartAutoPiloting() {
    if (_isAutoPiloting)
        return;
    _isAutoPiloting = true;
    // Switched off so that it does not steer the plane at the same time; EndAutoPiloting switches
    // it back on.
    if (executeOrder)
        executeOrder->SetEnabled(false);
    _playerPositionVelocity = _cameraPositionVelocity = Vector3::Zero();
    _startTime = Time::GameTime();
    const Vector3 position = GetTransform().GetPosition();
    // The heading is fixed once at the start, with no height difference in it, so the plane levels
    // out while turning to the centre.
    _destQua =
        engine::Quaternion::LookRotation({CenterPoint.x - position.x, 0.0f, CenterPoint.z - position.z}, Vector3::Up());
}

void PlayerAutoPilot::EndAutoPiloting() {
    _isAutoPiloting = false;
    if (executeOrder)
        executeOrder->SetEnabled(true);
    _hint.clear();
    if (TextManager::Exist())
        TextManager::Inst()->DismissAutoPilotInfo();
}

void PlayerAutoPilot::OnFrame() {
    if (TimeEx::IsPaused() || EnterAnimMgr::IsPlayingNow())
        return;
    if (!_isAutoPiloting) {
        // A running manoeuvre is left to finish, even outside the limits.
        if (!(playerControl && playerControl->IsAerobatic) && IsInAutoPolitingCondition()) {
            StartAutoPiloting();
            Messenger<bool>::Broadcast("ShowAutopilot", true);
        }
        if (!_isAutoPiloting)
            return;
    }
    // Both must hold: the minimum time has passed and the plane is back inside. With a minimum of
    // 3 seconds, a plane inside after 2 is still held, and one outside at 3 flies on until it is
    // in. The time is tested first, so the hint is not refreshed before then.
    if (Time::GameTime() - _startTime > AutoPilotingPersistTime && !IsInAutoPolitingCondition()) {
        EndAutoPiloting();
        Messenger<bool>::Broadcast("ShowAutopilot", false);
    }
    DoPosition();
    DoRotate();
}

void PlayerAutoPilot::DoPosition() {
    engine::Transform& plane = GetTransform();
    const Vector3 p = plane.GetPosition();
    const float dt = Time::DeltaTime();
    // Height has a quarter of the smoothing time, so the plane reaches its level well before its
    // place. Each axis needs its own stored velocity for SmoothDamp to stay smooth across frames.
    const Vector3 next{
        Mathf::SmoothDamp(p.x, CenterPoint.x, _playerPositionVelocity.x, PlayerPilotPositionTime, dt),
        Mathf::SmoothDamp(p.y, CenterPoint.y, _playerPositionVelocity.y, PlayerPilotPositionTime / 4.0f, dt),
        Mathf::SmoothDamp(p.z, CenterPoint.z, _playerPositionVelocity.z, PlayerPilotPositionTime, dt)};
    plane.SetPosition(next);
    if (zoomCameraCombine) {
        ZoomCameraCombine& zoom = *zoomCameraCombine;
        // The camera velocity's x and y serve the sideways and upward zoom offsets.
        zoom.CurrentZoomRight =
            Mathf::SmoothDamp(zoom.CurrentZoomRight, 0.0f, _cameraPositionVelocity.x, CameraPilotPositionTim, dt);
        zoom.CurrentZoomUp =
            Mathf::SmoothDamp(zoom.CurrentZoomUp, 0.0f, _cameraPositionVelocity.y, CameraPilotPositionTim, dt);
    }
}

void PlayerAutoPilot::DoRotate() {
    const float dt = Time::DeltaTime();
    engine::Transform& plane = GetTransform();
    // Turns at a steady rate without overshooting: at 30 degrees a second, a 0.02 second frame
    // turns at most 0.6 degrees.
    plane.SetRotation(engine::Quaternion::RotateTowards(plane.GetRotation(), _destQua, kTurnRate * dt));
    if (modelTF) {
        Vector3 euler = modelTF->GetLocalEulerAngles();
        // The angle version goes the short way round, so a roll of 350 returns through 360 instead
        // of unwinding through 180.
        euler.z = Mathf::SmoothDampAngle(euler.z, 0.0f, _fighterRollVelocity, 1.0f, dt);
        modelTF->SetLocalEulerAngles(euler);
    }
    if (carmeraOffsetTF) {
        carmeraOffsetTF->SetLocalRotation(engine::Quaternion::RotateTowards(
            carmeraOffsetTF->GetLocalRotation(), engine::Quaternion::Identity(), kCameraTurnRate * dt));
        const Vector3 offset = carmeraOffsetTF->GetLocalPosition();
        // The fraction is capped at 1 so a long frame lands on zero: at a rate of 5, a 0.3 second
        // frame would give 1.5.
        carmeraOffsetTF->SetLocalPosition(
            Vector3::Lerp(offset, Vector3::Zero(), std::fmin(dt * kCameraReturnRate, 1.0f)));
    }
}

} // namespace Zarn
