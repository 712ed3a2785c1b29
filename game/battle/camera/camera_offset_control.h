#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "game/battle/camera/shake_type.h"

namespace Zarn {

/// Shakes one part of the camera rig when "ShakeCameraBegin" names its kind of shake: a short
/// jolt for a cannon burst, a hard one for a missile hit, a slow sway while boosting, a drift in
/// the cut-scene. A part shakes one shake at a time and always comes back to where it rests.
class CameraOffsetControl : public engine::Component {
public:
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
    void PositionShake(float duration, engine::Vector3 amount, bool unscaled, bool loops);
    engine::Routine MovieShake();

    engine::RoutineHandle _movieShake;
};

} // namespace Zarn
