#pragma once

#include "engine/math/vector.h"
#include "engine/render/camera.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/base_aerobatics.h"

namespace Zarn {

/// The climb-out: the plane pitches 70 degrees nose-up in about 0.72 s while the camera stays
/// behind and falls back, then normal steering resumes at once while the camera pivot comes back
/// behind the plane and levels. The manoeuvre ends when the pivot's pitch is back at rest.
class AerobaticClimbout : public BaseAerobatics {
public:
    static constexpr float kPitch = 70.0f;

    bool canDoNextAerobatic() const override { return true; }
    void Prepare(bool isHorizontalLeft) override;
    void Update() override;

    bool PitchFinished() const { return isVerticleSpecialRotateAngleFinished; }
    bool Ending() const { return ending; }

private:
    static constexpr float verticalSpeedStaticTime = 0.0f;
    float verticalSpeedStartTime = 0.0f;
    bool isCamRotRetrieveApproximatelyFinished = false;
    engine::Vector3 retrieveCameraOffsetVelocity;
    bool ending = false;
    engine::Vector3 rotatedAngle;
    engine::Vector3 rotateVelocity;
    engine::Vector3 srcAngleVelocity;
    engine::Vector3 orgCameraOffsetPos;
    bool isVerticleSpecialRotateAngleFinished = false;
    engine::Vector3 lastPlayerPosition;
    /// The battle camera live when the climb-out began.
    engine::Ref<engine::Camera> currentCamera;
    /// The forward zoom that the climb-out drives when the plane has no zoom rig, and its velocity.
    float currentZoomForward = 0.0f;
    float zoomVelocity = 0.0f;

    void DoPlayerClimbout();
    void CameraPosition();
    void FallBehind();
    void RetrieveCameraPosition();
    void RetrieveCameraRotation();
    void ResetAfterClimbout();
    float RestingZoomForward() const;
    /// One smoothing step of the rig's current forward zoom (or of the plane's own without a rig).
    void ZoomTowards(float target, float smoothTime);
};

} // namespace Zarn
