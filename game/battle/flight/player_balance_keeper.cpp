/*
 * Levels the plane's roll through three states, moved by at most one step on each AutoKeepBalance
 * call: detection in None, one idle call in Prepare, then turning in Running. The stick values
 * passed in are read only while the state is None.
 */
#include "game/battle/flight/player_balance_keeper.h"

#include "engine/math/mathf.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"

#include <cmath>

namespace Zarn {

using engine::Mathf;
using engine::Vector3;

PlayerBalanceKeeper::PlayerBalanceKeeper(engine::GameObject& plane) : thisTransform(plane) {}

float PlayerBalanceKeeper::RollAngle() const {
    return std::fabs(Mathf::DeltaAngle(thisTransform->GetTransform().GetEulerAngles().z, 0.0f));
}

// Gives degrees per second: a roll of 60 turns at 40, 30 turns at 30, and 20 or less turns at 15,
// so the last few degrees do not take ever longer.
float PlayerBalanceKeeper::CalcRotateSpeedToKeepBalance(float roll) const {
    if (roll > 40.0f)
        return 40.0f;
    if (roll > 20.0f)
        return roll;
    return 15.0f;
}

void PlayerBalanceKeeper::AutoKeepBalance(float ax, float ay, float az) {
    switch (kbState) {
    case KeepBalanceState::None:
        if (NeedAdjustBalance(ax, ay, az))
            kbState = KeepBalanceState::Prepare;
        return;
    case KeepBalanceState::Prepare:
        kbState = KeepBalanceState::Running;
        return;
    case KeepBalanceState::Running: {
        const float roll = RollAngle();
        if (roll < thresholdDownAngle) {
            kbState = KeepBalanceState::None;
            return;
        }
        rotateSpeedToKeepBalance = CalcRotateSpeedToKeepBalance(roll);
        engine::Transform& plane = thisTransform->GetTransform();
        // Looking along the present nose with world up keeps heading and pitch and takes out only
        // the roll.
        const engine::Quaternion level = engine::Quaternion::LookRotation(plane.Forward(), Vector3::Up());
        plane.SetRotation(engine::Quaternion::RotateTowards(
            plane.GetRotation(), level, rotateSpeedToKeepBalance * engine::Time::SmoothDeltaTime()));
        return;
    }
    }
}

bool PlayerBalanceKeeper::NeedAdjustBalance(float ax, float ay, float az) {
    const Vector3 previous = lastDetectBalanceAccele;
    // Stored on each call, not just each tenth, so the comparison below is with the previous call.
    lastDetectBalanceAccele = {ax, ay, az};
    if (++detectBalanceFrameIdx < kDetectEveryFrames)
        return false;
    detectBalanceFrameIdx = 0;

    // Measured from world up, so only an angle from 45 to 135 degrees can start levelling.
    const float pitch = Vector3::Angle(thisTransform->GetTransform().Forward(), Vector3::Up());
    if (std::fabs(Mathf::DeltaAngle(pitch, 0.0f)) < kNearVertical ||
        std::fabs(Mathf::DeltaAngle(pitch, 180.0f)) < kNearVertical)
        return false;
    if (RollAngle() <= thresholdUpAngle)
        return false;
    if (std::fabs(ay) < thresholdAccelerationY || std::fabs(ax) < thresholdAccelerationX)
        return true;
    const auto easedOff = [](float before, float now) {
        return (before > 0.0f && now < before) || (before < 0.0f && now > before);
    };
    return easedOff(previous.x, ax) || easedOff(previous.y, ay);
}

} // namespace Zarn
