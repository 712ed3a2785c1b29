/*
 * Copies Euler angles from one transform to another each frame, reading both sets before the
 * single write; a frame with either reference empty changes nothing.
 */
#include "game/core/scene/follow_rotation.h"

#include "engine/scene/game_object.h"

namespace Zarn {

void FollowRotation::OnFrame() {
    engine::Transform* from = target.Get();
    engine::Transform* to = follower.Get();
    if (from == nullptr || to == nullptr)
        return;
    const engine::Vector3 wanted = from->GetEulerAngles();
    const engine::Vector3 own = to->GetEulerAngles();
    to->SetEulerAngles(
        {ignoreAngleX ? own.x : wanted.x, ignoreAngleY ? own.y : wanted.y, ignoreAngleZ ? own.z : wanted.z});
}

} // namespace Zarn
