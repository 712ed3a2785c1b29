/*
 * Drives a sideways dodge in three timed steps, using the camera's position as the measure of how
 * far it has come. In step 1 the slide runs at full speed while the camera moves out; afterwards
 * SlowDown derives the speed from the camera's remaining distance to the centre line. The plane's
 * bank, sampled in Prepare and at the end of step 1, sets how far the camera goes and how fast it
 * returns, and so how long the slide lasts. Until stateRest is set, the roll also runs the normal
 * steering itself. Prepare must come before the first Update.
 */
#include "game/battle/flight/aerobatics/aerobatic_horiz_roll.h"

#include "engine/base/value.h"
#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/ai/etc_param_cfg_data.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/control_input_mgr.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/fly_control.h"
#include "game/battle/flight/player_control5.h"
#include "game/battle/flight/player_plane_action.h"
#include "game/battle/flight/speed_control.h"
#include "game/core/base/messenger.h"
#include "game/core/extensions/conversion_extensions.h"
#include "game/core/math/easing_utils.h"
#include "game/data/tables/cfg_data_collection.h"

#include <algorithm>
#include <cmath>

namespace Zarn {

namespace {

/// Angles above 180 taken minus 360, as the rig's and node's starting angles are read.
float Signed(float angle) {
    // 350 becomes -10, so that blending towards a small angle takes the short way; exactly 180
    // stays 180.
    return angle > 180.0f ? angle - 360.0f : angle;
}

/// The named easing of the battle parameters; a name that is no easing keeps the shipped one.
EaseType ParseEase(const std::string& name, EaseType fallback) {
    const engine::Value converted = Extensions::ConvertToBaseType(engine::Value(name), typeid(EaseType));
    return converted.Is<EaseType>() ? converted.Get<EaseType>() : fallback;
}

/// Full speed at once for the first 60 % of `T`, braking uniformly to rest over the rest: the
/// distance covered after `t`.
float CruiseThenBrake(float d, float T, float t) {
    if (T <= 0.0f)
        return d;
    t = std::clamp(t, 0.0f, T);
    // Cruising covers 0.6T * v and braking 0.4T * v / 2, together 0.8T * v, hence v = d / 0.8T.
    // For d = 8 and T = 1, v is 10: 6 units by 0.6 s and the last 2 while braking.
    const float v = 2.0f * d / (1.6f * T);
    const float cruise = 0.6f * T;
    if (t <= cruise)
        return v * t;
    const float brake = T - cruise;
    const float b = t - cruise;
    return v * cruise + v * b - 0.5f * (v / brake) * b * b;
}

} // namespace

void AerobaticHorizRoll::Init(ExecuteOrder& order) {
    BaseAerobatics::Init(order);
    const auto params = CfgDataCollection::GetEtcParamCfgData();
    horizonBasicSpeed = params->horizonBasicSpeed();
    horizonFullSpeed = horizonBasicSpeed / aeroTimePro;
    CalStepTime();
    // The offset, the rig's yaw and the easing are read here once, unlike the step times and the
    // full speed, which Prepare works out again for each roll.
    aeroCameraOffset = {-params->horizStep1EndX(), 0.0f, -params->horizStep1EndZ()};
    aeroCameraRotYAngle = params->horizCameraRotY();
    horizRollHorizSpeedEaseType = ParseEase(params->horizRollHorizSpeedEaseType(), EaseType::easeInQuad);
}

void AerobaticHorizRoll::CalStepTime() {
    const auto params = CfgDataCollection::GetEtcParamCfgData();
    horizStep1Time = CalTime(params->horizStep1Time());
    horizStep2Time = CalTime(params->horizStep2Time());
    horizStep3Time = CalTime(params->horizStep3Time());
}

// The result divides the bank angle, so maxFighterAngle must not be zero.
float AerobaticHorizRoll::MaxFighterAngle() const {
    return playerControl ? playerControl->maxFighterAngle : 60.0f;
}

void AerobaticHorizRoll::Prepare(bool) {
    // The argument is ignored and the direction comes from the player's current manoeuvre, which
    // must be set before this call. Anything other than RollLeft rolls right.
    _isLeft = playerControl->GetAerobaticType() == AerobaticType::RollLeft;
    stateRest = false;
    isSendEndMsg = false;
    step1usedTime = step2usedTime = step3usedTime = 0.0f;
    tempV = {};
    modelStep1And2Rot = {};
    RefreshTimeScale();
    // Has to follow RefreshTimeScale, since it divides by aeroTimePro: at 0.5 the slide is twice
    // as fast. A zero there would make the speed infinite.
    horizonFullSpeed = horizonBasicSpeed / aeroTimePro;
    CalStepTime();
    const PlayerPlaneAction* plane = executeOrder->playerPlaneAction.Get();
    const float bonus = plane != nullptr ? plane->PlaneProperty.RollStuntRangeAddScale : 0.0f;
    // Left is negative x. A full speed of 30 with a bonus of 0.2 gives -36 for a left roll and 36
    // for a right one.
    horizInitSpeed = horizonFullSpeed * (1.0f + bonus) * (_isLeft ? -1.0f : 1.0f);
    leftSpeed = horizInitSpeed;
    Messenger<engine::Vector3, float, bool>::Broadcast("ResetCameraoffsetTFRot", cameraOffsetTF->GetLocalEulerAngles(),
                                                       horizStep1Time, true);
    // The starting poses of rig, model and node are captured so that step 1 blends from where they
    // are instead of snapping.
    cameraAeroFirstPos = cameraAero->GetLocalPosition();
    playerStep1RotZ = modelTF->GetLocalEulerAngles().z;
    const engine::Vector3 node = aeroRotate->GetLocalEulerAngles();
    aeroRotateFirstRot = {node.x, node.y, Signed(node.z)};
    const engine::Vector3 rig = cameraAero->GetLocalEulerAngles();
    cameraAeroFirstRot = {rig.x, Signed(rig.y), rig.z};
}

// Tells whether the bank opposes the roll. A bank of up to 5 degrees to that side does not count
// yet and is treated like a bank with the roll.
bool AerobaticHorizRoll::IsReverseHozironRoll(float bank) const {
    return _isLeft ? bank < -5.0f : bank > 5.0f;
}

// Step 1 gives the share of the full sideways swing, step 2 the rate of the way back. With a limit
// of 60 degrees, a bank of 30 with the roll gives 0.833 and 1.4; against the roll the values are 1
// and 1.2, whatever the bank. Other steps give a neutral 1.
float AerobaticHorizRoll::GetHorizXByPlayTempRotZ(int step) const {
    if (step != 1 && step != 2)
        return 1.0f;
    const float r = CorrectRot(step == 1 ? playerStep1RotZ : playerStep2RotZ);
    const float share = std::clamp(std::fabs(r / MaxFighterAngle()), 0.0f, 1.0f);
    if (step == 1)
        return IsReverseHozironRoll(r) ? 1.0f : engine::Mathf::Lerp(1.0f, 0.666f, share);
    return IsReverseHozironRoll(r) ? 1.2f : engine::Mathf::Lerp(1.2f, 1.6f, share);
}

void AerobaticHorizRoll::DoPlayerHorizonRoll() {
    const float sf = engine::Time::SmoothDeltaTime();
    smoothDeltaTime = sf;
    // Before the handover the roll has to feed the steering output to the fly control and move the
    // plane forward itself. Afterwards it adds just the remaining slide, or forward flight would
    // be counted twice.
    if (!stateRest) {
        const engine::Vector2 output = ControlInputMgr::Instance().Output;
        if (FlyControl* fly = playerControl->GetFlyControl()) {
            fly->setGravityMove(output.x, output.y, 0.0f, true);
            fly->setFighterLocal(output.x, output.y, 0.0f, MaxFighterAngle());
            fly->DoGeneralFollow();
        }
        const SpeedControl* speed = executeOrder->speedControl.Get();
        const float forward = speed != nullptr ? speed->playerSpeed + speed->__currentGravitySpeed : 0.0f;
        // Uses the slide speed set in the previous frame, or by Prepare in the first one; the
        // steps below set it for the next.
        thisTransform->Translate({leftSpeed * sf, 0.0f, forward * sf});
    } else {
        thisTransform->Translate({leftSpeed * sf, 0.0f, 0.0f});
    }

    if (step1usedTime < horizStep1Time) {
        leftSpeed = horizInitSpeed;
        CameraStep1Position();
        CameraStep1Rot();
        ModelStep1And2Rotate();
        step1usedTime += sf;
        // Samples the bank again, because the player may have steered since Prepare; this value
        // fixes the rate of the camera's way back.
        if (step1usedTime >= horizStep1Time)
            playerStep2RotZ = modelTF->GetLocalEulerAngles().z;
    } else if (step2usedTime < horizStep2Time) {
        SlowDown();
        CameraStep2And3Position();
        CameraStep2And3Rot();
        ModelStep1And2Rotate();
        step2usedTime += sf;
    } else if (step3usedTime < horizStep3Time) {
        SlowDown();
        ModelStep3Rotate();
        // The depth test is asked in step 3 alone, since early in step 1 the camera is still close
        // to the plane and would pass it as well.
        if (canDoNextAerobatic() && !stateRest) {
            stateRest = true;
            playerControl->SetSpecialReset();
        }
        // The flag lets the message out once, even though the condition stays true as the camera
        // closes in.
        if (CanSendMsgEndingForTrail() && !isSendEndMsg) {
            isSendEndMsg = true;
            SendMsgEndingForTrail(static_cast<int>(playerControl->GetAerobaticType()), 2.0f * horizStep3Time);
        }
        CameraStep2And3Position();
        CameraStep2And3Rot();
        step3usedTime += sf;
    } else {
        ResetEnd(true);
        SendMsgEndForTrail();
    }
}

// The slide fades as the camera comes home. At half the full offset, easeInQuad leaves 1 - 0.5 *
// 0.5 = 75 % of the speed; at the centre line it is 0. The cap at 1 keeps the easing within its
// range, and a zero offset, which would divide by zero, stops the slide.
void AerobaticHorizRoll::SlowDown() {
    const float p = aeroCameraOffset.x != 0.0f
                        ? std::min(std::fabs(cameraAero->GetLocalPosition().x / aeroCameraOffset.x), 1.0f)
                        : 0.0f;
    leftSpeed = EasingUtils::Easing(horizInitSpeed, 0.0f, 1.0f - p, horizRollHorizSpeedEaseType);
}

// One eased spin across steps 1 and 2. The starting roll is taken off the travel, so the spin ends
// at 736 degrees wherever it began: from -10 it turns 746.
void AerobaticHorizRoll::ModelStep1And2Rotate() {
    const float total = horizStep1Time + horizStep2Time;
    const float t = total > 0.0f ? std::min((step1usedTime + step2usedTime + smoothDeltaTime) / total, 1.0f) : 1.0f;
    const float a = aeroRotateFirstRot.z + EasingUtils::easeOutQuad(0.0f, horizRollAngleZ - aeroRotateFirstRot.z, t);
    modelStep1And2Rot.z = a;
    aeroRotate->SetLocalEulerAngles({0.0f, 0.0f, a * Side()});
}

// Step 3 leaves modelStep1And2Rot untouched, so its start stays fixed: 736 is 16 degrees past two
// turns, and easeOutCubic brings that to 2 halfway through and to 0 at the end.
void AerobaticHorizRoll::ModelStep3Rotate() {
    const float t = horizStep3Time > 0.0f ? std::min((step3usedTime + smoothDeltaTime) / horizStep3Time, 1.0f) : 1.0f;
    // Settles back to the last whole turn.
    const float a = EasingUtils::easeOutCubic(std::fmod(modelStep1And2Rot.z, 720.0f), 0.0f, t);
    aeroRotate->SetLocalEulerAngles({0.0f, 0.0f, a * Side()});
}

void AerobaticHorizRoll::CameraStep1Position() {
    // The camera goes to the side opposite the slide when horizStep1EndX is positive: with 6 and a
    // factor of 0.833, a left roll aims at x = 5 while the plane slides towards negative x.
    const float target = -aeroCameraOffset.x * GetHorizXByPlayTempRotZ(1) * Side();
    const float used = step1usedTime + smoothDeltaTime;
    engine::Vector3 local = cameraAero->GetLocalPosition();
    local.x = cameraAeroFirstPos.x + CruiseThenBrake(target - cameraAeroFirstPos.x, horizStep1Time, used);
    const float t = horizStep1Time > 0.0f ? std::min(used / horizStep1Time, 1.0f) : 1.0f;
    local.z = cameraAeroFirstPos.z + EasingUtils::easeOutCubic(0.0f, aeroCameraOffset.z - cameraAeroFirstPos.z, t);
    cameraAero->SetLocalPosition(local);
    // Stored every frame, so steps 2 and 3 start from the position really reached, whichever frame
    // turns out to be the last of step 1.
    cameraAeroStep1LastPos = local;
}

void AerobaticHorizRoll::CameraStep1Rot() {
    const float t = horizStep1Time > 0.0f ? std::min((step1usedTime + smoothDeltaTime) / horizStep1Time, 1.0f) : 1.0f;
    engine::Vector3 euler = cameraAero->GetLocalEulerAngles();
    euler.y = cameraAeroFirstRot.y + engine::Mathf::Lerp(0.0f, RigYaw() - cameraAeroFirstRot.y, t);
    cameraAero->SetLocalEulerAngles(euler);
}

// Progress shared by the rig's sideways position and yaw, so both come home together. A rate of
// 1.2 completes it at 83 % of steps 2 and 3, a rate of 1.6 at 62.5 %; the cap then holds it at 1.
float AerobaticHorizRoll::CameraStep2And3Progress() const {
    const float total = horizStep2Time + horizStep3Time;
    const float w = total > 0.0f ? std::min((step2usedTime + step3usedTime + smoothDeltaTime) / total, 1.0f) : 1.0f;
    return std::min(GetHorizXByPlayTempRotZ(2) * w, 1.0f);
}

void AerobaticHorizRoll::CameraStep2And3Position() {
    engine::Vector3 local = cameraAero->GetLocalPosition();
    local.x = EasingUtils::easeOutQuart(cameraAeroStep1LastPos.x, 0.0f, CameraStep2And3Progress());
    const float c = step2usedTime + step3usedTime + smoothDeltaTime;
    const float start = cameraAeroStep1LastPos.z;
    const float pushed = start + step2AeroCameraOffsetZ;
    // Depth keeps to the clock and ignores the bank. Step 2 first moves the camera 2 units towards
    // the plane, for example from -10 to -8, and step 3 eases from there to 0.
    if (c <= horizStep2Time)
        local.z = EasingUtils::easeInQuad(start, pushed, horizStep2Time > 0.0f ? c / horizStep2Time : 1.0f);
    else
        local.z = EasingUtils::easeOutQuart(
            pushed, 0.0f, horizStep3Time > 0.0f ? std::min((c - horizStep2Time) / horizStep3Time, 1.0f) : 1.0f);
    cameraAero->SetLocalPosition(local);
}

void AerobaticHorizRoll::CameraStep2And3Rot() {
    engine::Vector3 euler = cameraAero->GetLocalEulerAngles();
    euler.y = EasingUtils::easeOutQuad(RigYaw(), 0.0f, CameraStep2And3Progress());
    cameraAero->SetLocalEulerAngles(euler);
}

// With an offset of -10 the limit is -4.5, so control returns when less than half of the full
// depth remains.
bool AerobaticHorizRoll::canDoNextAerobatic() const {
    return cameraAero->GetLocalPosition().z >= aeroCameraOffset.z * canDoNextAeroPosZ;
}

// The stronger the bank with the roll, the earlier the trail is told: at 30 of 60 degrees the
// factor is 0.355, so a depth of -10 gives a limit of -3.55. Against the roll the factor is 0.05,
// and the message waits until the camera is nearly home.
bool AerobaticHorizRoll::CanSendMsgEndingForTrail() const {
    const float r = CorrectRot(modelTF->GetLocalEulerAngles().z);
    const float f = IsReverseHozironRoll(r)
                        ? 0.05f
                        : engine::Mathf::Lerp(0.01f, 0.7f, std::clamp(std::fabs(r) / MaxFighterAngle(), 0.0f, 1.0f));
    return cameraAero->GetLocalPosition().z >= f * aeroCameraOffset.z;
}

void AerobaticHorizRoll::ResetEnd(bool normalEnd) {
    step1usedTime = step2usedTime = step3usedTime = 0.0f;
    tempV = {};
    modelStep1And2Rot = {};
    // A normal end puts the rig exactly at rest; any other end leaves it where it is.
    if (normalEnd) {
        cameraAero->SetLocalPosition({0.0f, 0.0f, 0.0f});
        cameraAero->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    }
    // Clears the remaining slide; Prepare sets it anew for the next roll.
    leftSpeed = 0.0f;
    playerControl->SetAerobaticLastStep(false);
}

} // namespace Zarn
