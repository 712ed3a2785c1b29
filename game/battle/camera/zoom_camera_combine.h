#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/core/math/easing_utils.h"

namespace engine {
class Camera;
}

namespace Zarn {

class ExecuteOrder;
class PlayerControl5;

/// The main camera's offset behind the player's plane. The flight code asks it to swing sideways
/// in a turn, to fall back on a boost and close in on braking, and to pull away during a
/// climb-out; after every other update the camera is put at its resting position plus those
/// three offsets. A frame whose offsets are not numbers keeps the previous position.
class ZoomCameraCombine : public engine::Component {
public:
    using EaseType = EasingUtils::EaseType;

    /// Resets the offsets and derives the boost and brake distances from the plane's length and
    /// acceleration.
    void StartOfZoomCameraCombine(ExecuteOrder& executeOrder);
    /// One step of the sideways swing towards `targetZoomRight`: quick when the swing is far from
    /// its target or has run long, slow when it has just started, weighted by `mainPro`.
    void SetZoomCameraRight(float targetZoomRight, float zoomRightMax, float timeMin, float timeMax, float mainPro,
                            float changePro, EaseType timeEaseType);
    /// One smoothing step of the forward offset towards `targetZoomForward`.
    void SetZoomCameraForward(float targetZoomForward, float needTime);
    void ResetZoomCameraRight();

    engine::Vector3 DefaultLocalPosition;
    engine::Vector3 CameraZoomVelocity;
    float CurrentZoomForward = 0.0f;
    float CurrentZoomRight = 0.0f;
    float CurrentZoomUp = 0.0f;
    /// The resting forward offset. It stays 0 on the battle rig: the climb-out ends only once the
    /// forward offset has come back to within a hair of 0.
    float ZoomForward = 0.0f;
    float ZoomForwardMax = 1.8f;
    float ZoomForwardMin = -6.0f;
    float ZoomUp = 0.0f;

protected:
    void OnObjectCreated() override;
    void OnLateFrame() override;

private:
    float _accTime = 0.0f;
    engine::Ref<engine::Camera> _camera;
    float _lastR = 0.0f;
    float _lastRv = 0.0f;
    engine::Ref<PlayerControl5> _playerControl;
    float _startR = 0.0f;
};

} // namespace Zarn
