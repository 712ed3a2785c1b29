#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/camera/shake_type.h"

namespace Zarn {

/// Shakes one part of the camera rig when "ShakeCameraBegin" names its kind of shake: a short
/// jolt for a cannon burst, a hard one for a missile hit, a slow sway while boosting, a drift in
/// the cut-scene. A part shakes one shake at a time and always comes back to where it rests.
/// A blast nearby ("ShakeCameraBlast", with its strength) shakes the part that answers missile
/// hits, as hard as the blast is near.
class CameraOffsetControl : public engine::Component {
public:
    /// Beyond this distance a blast shakes nothing; at the camera it shakes this far each way.
    static constexpr float kBlastReach = 700.0f;
    static constexpr float kBlastNearAmount = 2.4f;
    static constexpr float kBlastSeconds = 0.45f;

    /// How far a blast at that distance from the camera shakes it: falling off with the square
    /// of the share of the reach left, to nothing at the reach.
    static float BlastShakeAmount(float distance);
    /// Shakes the live camera's rig for a blast at a point, by its distance from the camera.
    static void ShakeForBlast(engine::Vector3 at);

    Zarn::ShakeType shakeType = ShakeType::LostSpeed;
    engine::Vector3 orgPosition;
    bool isShaking = false;

    void EndShake();
    /// The gentle in-flight drift, for a part whose kind is `NormalFly`.
    engine::Routine FlyShake();

protected:
    void OnObjectCreated() override;
    void OnObjectDestroyed() override;

private:
    void OnShakeBegin(ShakeType type);
    void OnShakeEnd(ShakeType type);
    void OnBlast(float amount);
    void PositionShake(float duration, engine::Vector3 amount, bool unscaled, bool loops);
    engine::Routine MovieShake();

    engine::RoutineHandle _movieShake;
};

} // namespace Zarn
