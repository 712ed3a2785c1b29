#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "game/battle/flight/fly_ctl_params.h"

#include <cstdint>

namespace engine {
class AudioSource;
}

namespace Zarn {

class ExecuteOrder;
class PlayerControl5;
class PlayerPlaneAction;
class SpeedLineManager;
class ZoomCameraCombine;
struct PlaneProperty;

enum class SpeedControlType : std::uint8_t { none = 0, speedUp = 1, speedDown = 2 };

/// How fast the player's plane flies. It cruises at its cruise speed; holding speed-up eases it
/// to its top speed and burns energy, holding speed-down eases it to its lowest speed and lets
/// it turn tighter, and letting go eases it back to cruise. Dives add speed and climbs cost some.
/// The engine sound follows every change.
///
/// Both buttons may be held: the last press decides, and letting go of one while the other is
/// held only restarts the final approach. Letting go of speed-down ends a boost whose button is
/// already up, so that energy refills again with no button held.
class SpeedControl : public engine::Component {
public:
    static constexpr float kLastStepWindow = 20.0f;
    static constexpr float kGravitySmoothTime = 0.5f;

    void StartOfSpeedControl(ExecuteOrder& executeOrder);
    void UpdateOfSpeedControl();
    void InitAgilityData();

    float GetSpeed() const { return playerSpeed + __currentGravitySpeed; }
    void SpeedUpAction(bool isPress);
    void SpeedDownAction(bool isPress);
    void ResetSpeedStatus();

    float SpeedScaleOnClimb() const;
    float EnergyConsumeSubScaleOnAcc() const;

    float playerSpeed = 180.0f;
    float NormalSpeed = 0.0f;
    float originSpeed = 0.0f;
    float maxSpeed = 0.0f;
    float minSpeed = 0.0f;
    SpeedControlType speedControlType = SpeedControlType::none;
    float adjustSpeed = 0.0f;
    float adjustSpeedAcc = 75.0f;
    float adjustSpeedNeedTime = 0.0f;
    float adjustSpeedStartSpeed = 0.0f;
    double adjustSpeedStartTime = 0.0;
    float retrieveLastNeedTime = 0.0f;
    float speedVelocity = 0.0f;
    bool isSpeedUp = false;
    bool isUpReleased = true;
    bool isDownReleased = true;
    float gravityArg = 0.2f;
    float gravitySpeed = 0.0f;
    float currentGravitySpeed = 0.0f;
    float __currentGravitySpeed = 0.0f;
    float currentGravitySpeedVec = 0.0f;
    engine::Vector3 originRotateSpeed{40.0f, 40.0f, 0.0f};
    engine::Vector3 rotateSpeed{40.0f, 40.0f, 0.0f};
    engine::Vector3 gravityRotateSpeed;
    float addRotateSpeed = 10.0f;
    float rotateSpeedUpTime = 1.0f;
    float rotateSpeedAdjustTime = 0.6f;
    engine::Vector3 rotateSpeedVelocity;
    float fieldViewRatio = 1.0f;
    engine::Vector3 cameraMove{15.0f, 20.0f, 25.0f};
    float cameraMoveTime = 0.75f;
    float adjustStartZoomForward = 0.0f;
    float adjustEndZoomForward = 0.0f;
    float zoomForwardVelocity = 0.0f;
    /// The plane's engine sound, set on the plane template.
    engine::Ref<engine::AudioSource> FlyAudioSource;
    float orgPlaneVolome = 1.0f;
    float volumeVelocity = 0.0f;
    float pitchVelocity = 0.0f;

protected:
    void OnFrame() override;

private:
    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<PlayerPlaneAction> playerPlaneAction;
    engine::Ref<ZoomCameraCombine> zoomCameraCombine;
    engine::Ref<SpeedLineManager> speedLineManager;

    const PlaneProperty& Property() const;
    const FlyCtlParams& FlightParams() const;
    bool IsAerobatic() const;
    bool InClimbOut() const;

    void SetLimits();
    void CommonTail(float duration);
    void ReturnToCruise();
    void RetrieveFirstStep(EaseType ease);
    void RetrieveLastStep();
    void StepSound(float volume, float pitch);
    void ReduceEnergy();
    void StepGravity();
    void IncreaseRotateSpeed();
    void RetrieveRotateSpeed();
    void StartSpeedUpEffect();
    void StopSpeedUpEffect();
    void ResetFieldOfView();
    engine::Routine SpeedUpCameraMove();
};

} // namespace Zarn
