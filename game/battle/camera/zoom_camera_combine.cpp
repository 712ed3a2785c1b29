/*
 * Keeps three offsets from the camera's resting position and writes their sum to the transform
 * late in the frame. `StartOfZoomCameraCombine` must run after creation has recorded the resting
 * position; it clears the swing and sets the plane's boost and brake distances. The setters then
 * move the offsets one smoothing step per call, carrying velocity between calls, and do not touch
 * the transform themselves.
 */
#include "game/battle/camera/zoom_camera_combine.h"

#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/planes/catalogue/plane_size_mgr.h"

#include <cmath>

namespace Zarn {

using engine::Mathf;

namespace {

// The boost distance grows with the plane's length, the brake distance with its acceleration.
constexpr float kReferenceLength = 16.2f;
constexpr float kBoostBase = -7.5f;
constexpr float kBoostPerLength = -0.1f;
constexpr float kBrakeMin = 1.4f;
constexpr float kBrakeMax = 2.0f;
constexpr float kBrakePerAcceleration = 0.6f / 0.67f;
// A swing keeps its momentum while the target moves less than this share of a frame's travel.
constexpr float kSwingFrames = 30.0f;

} // namespace

void ZoomCameraCombine::OnObjectCreated() {
    DefaultLocalPosition = GetTransform().GetLocalPosition();
    _camera = GetComponent<engine::Camera>();
    if (_camera) {
        _camera->farClipPlane = CameraManager::FarClipPlane;
        _camera->nearClipPlane = CameraManager::NearClipPlane;
    }
}

void ZoomCameraCombine::StartOfZoomCameraCombine(ExecuteOrder& executeOrder) {
    _lastR = _lastRv = _startR = CurrentZoomRight = 0.0f;
    CurrentZoomUp = ZoomUp;
    CurrentZoomForward = ZoomForward;
    CameraZoomVelocity = engine::Vector3::Zero();
    GetTransform().SetLocalPosition(DefaultLocalPosition);
    GetTransform().SetLocalRotation(engine::Quaternion::Identity());
    if (PlayerPlaneAction* action = executeOrder.playerPlaneAction.Get()) {
        const float length = CfgDataCollection::GetTextCfg<PlaneSizeMgr>()->GetSize(action->PlaneCode).z;
        // A plane 26.2 long gets -0.1 * 10 - 7.5 = -8.5, one of the reference length -7.5.
        ZoomForwardMin = kBoostPerLength * (length - kReferenceLength) + kBoostBase;
        const float acceleration = action->PlaneProperty.Acceleration;
        // Acceleration 1 gives 1.4 and 1.67 gives 2.0; values outside that span are clamped to
        // these ends.
        ZoomForwardMax = Mathf::Clamp((acceleration - 1.0f) * kBrakePerAcceleration + kBrakeMin, kBrakeMin, kBrakeMax);
    }
    _playerControl = executeOrder.playerControl;
}

void ZoomCameraCombine::OnLateFrame() {
    if (std::isnan(CurrentZoomRight) || std::isnan(CurrentZoomUp) || std::isnan(CurrentZoomForward))
        return;
    GetTransform().SetLocalPosition({DefaultLocalPosition.x + CurrentZoomRight, DefaultLocalPosition.y + CurrentZoomUp,
                                     DefaultLocalPosition.z + CurrentZoomForward});
}

void ZoomCameraCombine::SetZoomCameraForward(float targetZoomForward, float needTime) {
    CurrentZoomForward = Mathf::SmoothDamp(CurrentZoomForward, targetZoomForward, CameraZoomVelocity.z, needTime,
                                           engine::Time::DeltaTime());
}

void ZoomCameraCombine::ResetZoomCameraRight() {
    CurrentZoomRight = 0.0f;
    CameraZoomVelocity.x = 0.0f;
}

void ZoomCameraCombine::SetZoomCameraRight(float target, float zoomRightMax, float timeMin, float timeMax,
                                           float mainPro, float changePro, EaseType ease) {
    float c = CurrentZoomRight;
    if (c == target) {
        _lastR = target;
        return;
    }
    // A target lying against the current velocity, or no velocity at all, begins a new swing:
    // speed and timer restart, and `_startR` takes the previous target.
    if ((target - c) * _lastRv <= 0.0f) {
        _lastRv = 0.0f;
        _startR = _lastR;
        _accTime = 0.0f;
    }
    const float dt = engine::Time::SmoothDeltaTime();
    const float d = std::fabs(target - _lastR);
    const float reach = kSwingFrames * dt * changePro;
    const bool sameWay = (target - _lastR) * (_lastR - _startR) > 0.0f;
    float elapsed = 0.0f;
    // The timer runs on while the target barely moves, or when it jumps far onward in the same
    // direction; otherwise the swing counts as new. At 60 frames per second with `changePro` 1,
    // `reach` is 0.5, so a move under half the distance between `_startR` and the previous target
    // keeps the timer.
    if (d < reach * std::fabs(_lastR - _startR) || (sameWay && d >= reach * zoomRightMax)) {
        elapsed = _accTime + dt;
    } else {
        _startR = _lastR;
    }
    _accTime = elapsed;

    const float f = std::fmin(std::fabs(target - c) / zoomRightMax, 1.0f);
    const float g = std::fmin(elapsed / timeMax, 1.0f);
    const float e1 = EasingUtils::Easing(timeMax, timeMin, f, ease);
    const float e2 = EasingUtils::Easing(timeMax, timeMin, g, ease);
    // The larger of the two shares gets the weight `mainPro`. With 3 of 4 units left `f` is 0.75,
    // with 0.5 of 2 seconds run `g` is 0.25, so a `mainPro` of 0.8 gives 0.8 * e1 + 0.2 * e2.
    float smoothTime = f >= g ? mainPro * e1 + (1.0f - mainPro) * e2 : mainPro * e2 + (1.0f - mainPro) * e1;
    if (_playerControl && _playerControl->AerobaticType() == AerobaticType::FlipFlop &&
        _playerControl->AerobaticLastStep())
        smoothTime = timeMax;
    c = Mathf::SmoothDamp(c, target, _lastRv, smoothTime, engine::Time::DeltaTime());
    CurrentZoomRight = c;
    // `_lastR` holds the last target, not the camera's offset, so the next call can measure how
    // far the target moved.
    _lastR = target;
}

} // namespace Zarn
