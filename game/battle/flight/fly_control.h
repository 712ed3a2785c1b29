#pragma once

#include "engine/math/vector.h"
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"
#include "game/battle/flight/fly_ctl_params.h"
#include "game/battle/flight/player_balance_keeper.h"
#include "game/battle/flight/smoothing_state.h"

namespace Zarn {

class ExecuteOrder;
class SpeedControl;
class ZoomCameraCombine;

/// Flies the player's plane from the stick, without physics: the input becomes turn rates about
/// the plane's own axes, a few degrees of lean of the visible model into the turn, and a sideways
/// offset of the chase camera. All of them follow one smoothing step whose time shortens the
/// further a value is from its target and the longer the target keeps moving one way, so small
/// corrections feel soft and a hard pull bites. Forward motion is the player control's.
class FlyControl {
public:
    FlyControl(engine::GameObject& plane, engine::GameObject& model);

    /// Takes the speed control (turn-rate limits) from the execute order.
    void initTransfomrAndScript(ExecuteOrder& executeOrder);

    void OnUpdate(float x, float y, float z) { currentAcceleration = {x, y, z}; }
    float GravityMovePro() const { return gravityMovePro; }

    /// The turn step: rotates the plane by the smoothed turn rates; levels it afterwards when
    /// asked to.
    void setGravityMove(float ax, float ay, float az, bool isAutoAdjust);
    /// The model's lean into the turn, at most `maxAngleZ` degrees of roll.
    void setFighterLocal(float ax, float ay, float az, float maxAngleZ);
    /// The chase camera's sideways offset for the stored input.
    void DoGeneralFollow();
    /// The chase camera's sideways offset from the stick alone.
    void setCameraOffset();
    /// Forgets the turn rates (after a manoeuvre that reversed the heading).
    void ResetGravityParams();

    float CalcInputProgressX(float ax, float ay, float az) const;
    float CalcInputProgressY(float ax, float ay, float az) const;

    /// One smoothing step of `cur` toward `should`, with the quick final approach.
    float getMoveValue(float cur, float should, float maxValue, const AccDecParams& params,
                       SmoothingState& state) const;
    /// The same without the quick approach, on the model's pitch and yaw times.
    float getBDMoveValue(float cur, float should, float maxValue, SmoothingState& state) const;

    /// An Euler angle brought into (-180, 180], snapping values within 0.0005 of 0.
    static float CorrectRot(float rot);

    FlyCtlParams flyControlParams;
    /// Turn rates in degrees per second about the plane's own x and y; z stays 0. A missile
    /// fired now starts turning at these.
    engine::Vector3 currentRotateSpeed;
    engine::Vector3 currentAcceleration;
    /// The sideways camera offset the last follow step asked for.
    float cameraRightTarget = 0.0f;

    const PlayerBalanceKeeper& BalanceKeeper() const { return balanceKeeper; }

private:
    engine::Ref<engine::GameObject> thisTransform;
    engine::Ref<engine::GameObject> modelTF;
    engine::Ref<SpeedControl> speedControl;
    engine::Ref<ZoomCameraCombine> zoomCameraCombine;
    PlayerBalanceKeeper balanceKeeper;
    float gravityMovePro = 0.0f;
    SmoothingState _gx, _gy, _x, _y, _z;

    float Smooth(float cur, float should, float maxValue, float timeMin, float timeMax, EaseType ease,
                 SmoothingState& state) const;
};

} // namespace Zarn
