/*
 * Computes a remotely driven plane's next pose without keeping state: the caller passes in the
 * current pose and stores the returned one.
 */
#include "game/battle/net/plane_state_follower.h"

#include "engine/math/mathf.h"

namespace Zarn {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

PlaneStateFollower::Pose PlaneStateFollower::Interpolation(const Pose& current, const SyncState& lhs,
                                                           const SyncState& rhs, float t, float lerpValue) {
    const float clamped = Mathf::Clamp01(t);
    const Quaternion rotation =
        Quaternion::Slerp(Quaternion::Euler(lhs.EulerAngles), Quaternion::Euler(rhs.EulerAngles), clamped);
    // The position is eased in two steps. With x going from 0 to 10, t 0.5, current x 1 and
    // lerpValue 0.25, the target is 5 and the result 2. The rotation comes straight from the two
    // states and ignores current.Rotation.
    const Vector3 target = lhs.Position + (rhs.Position - lhs.Position) * clamped;
    return {current.Position + (target - current.Position) * Mathf::Clamp01(lerpValue), rotation};
}

PlaneStateFollower::Pose PlaneStateFollower::Extrapolation(const Pose& current, const SyncState& last, float deltaTime,
                                                           float lerpModulus) {
    // The clamp stops a long frame from overshooting: 0.5 times a modulus of 4 is cut to 1, which
    // lands exactly on the last state.
    const float k = Mathf::Clamp01(deltaTime * lerpModulus);
    return {current.Position + (last.Position - current.Position) * k,
            Quaternion::Slerp(current.Rotation, Quaternion::Euler(last.EulerAngles), k)};
}

} // namespace Zarn
