#pragma once

#include "engine/scene/ref.h"

namespace engine {
class Transform;
}

namespace Zarn {

class ExecuteOrder;
class PlayerAerobaticControl;
class PlayerControl5;

/// The common frame of the player's manoeuvres: the nodes they move, whether they have handed
/// control back, and the time scale that makes the three sideways-roll steps last exactly
/// 1 / `DodgeMotionSpd` seconds together, the other manoeuvres keeping their proportions to it.
class BaseAerobatics {
public:
    virtual ~BaseAerobatics() = default;

    virtual void Init(ExecuteOrder& executeOrder);
    /// Whether the player may start another manoeuvre and normal flight may resume.
    virtual bool canDoNextAerobatic() const = 0;
    /// Ends the manoeuvre early; `normalEnd` false when a new one interrupts its last step.
    virtual void ResetEnd(bool normalEnd) {}
    virtual void Prepare(bool isHorizontalLeft) = 0;
    virtual void Update() = 0;

    /// A configured step time on this plane's time scale.
    float CalTime(float t) const { return aeroTimePro * t; }
    /// Recomputes the time scale from the plane's dodge speed.
    void RefreshTimeScale();
    /// An angle in degrees to (-180, 180], snapping values within 0.05 of 0.
    static float CorrectRot(float r);

    float basicHorizRollTime = 0.0f;
    float aeroTimePro = 1.0f;

protected:
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Transform> modelTF;
    engine::Ref<engine::Transform> aeroRotate;
    engine::Ref<engine::Transform> layerX;
    engine::Ref<engine::Transform> cameraOffsetTF;
    engine::Ref<engine::Transform> cameraAero;
    engine::Ref<PlayerControl5> playerControl;
    engine::Ref<ExecuteOrder> executeOrder;
    engine::Ref<PlayerAerobaticControl> aerobaticControl;
    bool stateRest = false;
    bool isSendEndMsg = false;

    /// "EndingAeroHorizRoll" when the visible part is ending, for the wing trails.
    void SendMsgEndingForTrail(int type, float timeLeft);
    /// "EndAero" when the manoeuvre is over.
    void SendMsgEndForTrail();
};

} // namespace Zarn
