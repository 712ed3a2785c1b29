/*
 * Turns stick values into smoothed motion of three things: the plane's transform, the separate
 * model's local angles and the chase camera's sideways offset. Each turn rate and lean angle keeps
 * its own SmoothingState, which carries velocity, previous target and run time from call to call,
 * so two values must not share one. The turn and lean steps take the stick as arguments, while the
 * camera step reads the input stored by OnUpdate, which therefore has to come first. Until
 * initTransfomrAndScript supplies a speed control, the turn-rate limits are zero.
 */
#include "game/battle/flight/fly_control.h"

#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/camera/zoom_camera_combine.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/flight_acceleration.h"
#include "game/battle/flight/speed_control.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

using engine::Mathf;
using engine::Vector3;

namespace {

// The quick final approach: a value already rushing at a near target closes in exponentially.
constexpr float kFastApproachLead = 57.0f;
constexpr float kFastApproachRate = 60.0f;
// Frames per second that the acceleration-period thresholds are written for.
constexpr float kPeriodFrameRate = 30.0f;

float Signed(float magnitude, bool negative) {
    return negative ? -magnitude : magnitude;
}

} // namespace

FlyControl::FlyControl(engine::GameObject& plane, engine::GameObject& model)
    : thisTransform(plane), modelTF(model), balanceKeeper(plane) {}

void FlyControl::initTransfomrAndScript(ExecuteOrder& executeOrder) {
    speedControl = executeOrder.speedControl;
    zoomCameraCombine = executeOrder.zoomCameraCombine;
}

float FlyControl::CalcInputProgressX(float ax, float, float) const {
    return std::fabs(ax) / FlightAcceleration::maxAcceleration().x;
}

float FlyControl::CalcInputProgressY(float, float ay, float) const {
    return std::fabs(ay) / FlightAcceleration::maxAcceleration().y;
}

float FlyControl::CorrectRot(float rot) {
    if (std::fabs(rot) <= 0.0005f)
        return 0.0f;
    // One turn at most is added or removed, so the input must lie within a turn of the range: 350
    // becomes -10, 190 becomes -170, and -180 becomes 180.
    if (rot > 180.0f)
        return rot - 360.0f;
    if (rot <= -180.0f)
        return rot + 360.0f;
    return rot;
}

float FlyControl::getMoveValue(float cur, float should, float maxValue, const AccDecParams& params,
                               SmoothingState& state) const {
    if (cur == should) {
        state.lastS = should;
        return cur;
    }
    const float diff = should - cur;
    // Velocity pointing away from the new target is dropped, so a reversed stick takes effect at
    // once instead of first coasting the old way.
    if (diff * state.lastV < 0.0f)
        state.lastV = 0.0f;
    const float dt = engine::Time::SmoothDeltaTime();
    const float step = diff * params.VProS;
    // Taken when the velocity is already high for the distance left. With VProS 0.1 and 2 units to
    // go, step is 0.2 and the threshold 11.4 per second; the velocity becomes about 12, which
    // covers roughly a tenth of the gap in a sixtieth of a second. As the gap shrinks the
    // threshold falls with it, so a still target normally keeps this branch until arrival.
    if ((diff > 0.0f && state.lastV >= kFastApproachLead * step) ||
        (diff <= 0.0f && state.lastV <= kFastApproachLead * step)) {
        state.lastV = step / std::pow(1.0f + params.VProS, dt) * kFastApproachRate;
        const float moved = cur + dt * state.lastV;
        state.lastS = should;
        // A long frame could carry the value past its target; the limit stops it exactly there.
        return diff > 0.0f ? std::min(moved, should) : std::max(moved, should);
    }
    return Smooth(cur, should, maxValue, params.accTimeMin, params.accTimeMax, params.accTimeEaseType, state);
}

float FlyControl::getBDMoveValue(float cur, float should, float maxValue, SmoothingState& state) const {
    if (cur == should) {
        state.lastS = should;
        return cur;
    }
    if ((should - cur) * state.lastV < 0.0f)
        state.lastV = 0.0f;
    const FlyCtlParams& p = flyControlParams;
    return Smooth(cur, should, maxValue, p.modelRotYTimeMin, p.modelRotYTimeMax, p.modelRotYTimeEaseType, state);
}

// Steps 5 to 9 of the smoothing step, shared by both forms.
float FlyControl::Smooth(float cur, float should, float maxValue, float timeMin, float timeMax, EaseType ease,
                         SmoothingState& state) const {
    const float diff = should - cur;
    const float dt = engine::Time::SmoothDeltaTime();
    // The callers have already cleared opposing velocity, so this catches a start from rest or a
    // reversal. The run then begins at the previous target with no time accumulated.
    if (diff * state.lastV <= 0.0f) {
        state.lastV = 0.0f;
        state.accStartS = state.lastS;
        state.accTime = 0.0f;
    }
    const float s = state.lastS;
    const float a = state.accStartS;
    const float moved = std::fabs(should - s);
    const float continuous = flyControlParams.zoomCamereXContinusAccPro * kPeriodFrameRate * dt;
    // The run continues while the target nearly holds still compared with the distance it has run,
    // or keeps going the same way fast enough. At 30 frames per second, with a factor of 0.1 and
    // maxValue 50, a target that has run 40 may hold or move by less than 4, or move on by 5 or
    // more; moving on by 4.5 meets neither test and restarts the run.
    if (moved < continuous * std::fabs(s - a) || ((should - s) * (s - a) > 0.0f && moved >= continuous * maxValue)) {
        state.accTime += dt;
    } else {
        state.accStartS = s;
        state.accTime = 0.0f;
    }
    const float progress = std::min(std::fabs(diff) / maxValue, 1.0f);
    const float timeProgress = std::min(state.accTime / timeMax, 1.0f);
    const float e1 = EasingUtils::Easing(timeMax, timeMin, progress, ease);
    const float e2 = EasingUtils::Easing(timeMax, timeMin, timeProgress, ease);
    const float m = flyControlParams.modelRotYTimeMainPro;
    // The weight m goes to whichever progress is larger. With a linear ease, times 0.2 to 1.0, m
    // 0.8, progress 0.5 and timeProgress 0.25, e1 is 0.6, e2 is 0.8 and the smoothing time is
    // 0.64.
    const float smoothTime = progress >= timeProgress ? m * e1 + (1.0f - m) * e2 : (1.0f - m) * e1 + m * e2;
    const float result = Mathf::SmoothDamp(cur, should, state.lastV, smoothTime, engine::Time::DeltaTime());
    state.lastS = should;
    return result;
}

void FlyControl::setGravityMove(float ax, float ay, float az, bool isAutoAdjust) {
    const Vector3 limits = speedControl ? speedControl->gravityRotateSpeed : Vector3::Zero();
    const float pX = CalcInputProgressX(ax, ay, az);
    const float pY = CalcInputProgressY(ax, ay, az);
    // Squaring softens small inputs: half deflection gives a quarter of the limit. The progress is
    // not capped here, so the stick must arrive clamped for the rates to stay within their limits.
    const float b = limits.x * pX * pX;
    const float d = limits.y * pY * pY;
    gravityMovePro = std::min(pX + pY, 1.0f);

    const AccDecParams record = flyControlParams.GravityMove();
    // The axes cross over: vertical stick turns the plane about its x axis, and sideways stick
    // about its y axis.
    currentRotateSpeed.x = getMoveValue(currentRotateSpeed.x, Signed(d, ay < 0.0f), limits.x, record, _gx);
    currentRotateSpeed.y = getMoveValue(currentRotateSpeed.y, Signed(b, ax < 0.0f), limits.y, record, _gy);

    const float dt = engine::Time::SmoothDeltaTime();
    thisTransform->GetTransform().Rotate(currentRotateSpeed * dt);
    if (isAutoAdjust)
        balanceKeeper.AutoKeepBalance(ax, ay, az);
}

void FlyControl::setFighterLocal(float ax, float ay, float az, float maxAngleZ) {
    engine::Transform& model = modelTF->GetTransform();
    const Vector3 euler = model.GetLocalEulerAngles();
    const float pX = CalcInputProgressX(ax, ay, az);
    const float pY = CalcInputProgressY(ax, ay, az);
    const FlyCtlParams& p = flyControlParams;

    const float pitchTarget = Signed(p.SX.Evaluate(std::min(pY, 1.0f)) * p.maxAngleX, ay < 0.0f);
    // Euler angles may read as 350 where -10 is meant. Without CorrectRot the smoothing would see
    // a gap of 340 degrees and swing the model the long way round.
    const float pitch = getBDMoveValue(CorrectRot(euler.x), pitchTarget, p.maxAngleX, _x);
    const float yawTarget = Signed(p.SX.Evaluate(std::min(pX, 1.0f)) * p.modelMaxRotateY, ax < 0.0f);
    const float yaw = getBDMoveValue(CorrectRot(euler.y), yawTarget, p.modelMaxRotateY, _y);
    // The multiplier makes the roll reach its maximum before the stick does: with modelRotZMul 2,
    // half deflection already asks for the full maxAngleZ.
    const float rollShape = EasingUtils::Easing(0.0f, 1.0f, std::min(std::min(pX, 1.0f) * p.modelRotZMul, 1.0f),
                                                p.modelRotateValueZEaseType);
    // Roll has the opposite sign to yaw: a positive ax yaws the model positively and rolls it
    // negatively.
    const float rollTarget = Signed(rollShape * maxAngleZ, ax > 0.0f);
    const float roll = getMoveValue(CorrectRot(euler.z), rollTarget, maxAngleZ, p.ModelRotZ(), _z);
    model.SetLocalEulerAngles({pitch, yaw, roll});
}

void FlyControl::DoGeneralFollow() {
    setCameraOffset();
}

void FlyControl::setCameraOffset() {
    const float pX = CalcInputProgressX(currentAcceleration.x, currentAcceleration.y, currentAcceleration.z);
    cameraRightTarget =
        Signed(flyControlParams.SX.Evaluate(pX) * flyControlParams.zoomCameraX, currentAcceleration.x < 0.0f);
    // The offset uses the same times as the model's pitch and yaw, so retuning those also changes
    // how the camera follows. The target above is recorded even when there is no camera.
    if (zoomCameraCombine)
        zoomCameraCombine->SetZoomCameraRight(
            cameraRightTarget, flyControlParams.zoomCameraX, flyControlParams.modelRotYTimeMin,
            flyControlParams.modelRotYTimeMax, flyControlParams.modelRotYTimeMainPro,
            flyControlParams.zoomCamereXContinusAccPro, flyControlParams.modelRotYTimeEaseType);
}

void FlyControl::ResetGravityParams() {
    // Clearing the rates without their smoothing states would let the old velocity feed the next
    // turn. The states of the model's lean are left alone, so the lean carries on without a jump.
    _gx = {};
    _gy = {};
    currentRotateSpeed = Vector3::Zero();
}

} // namespace Zarn
