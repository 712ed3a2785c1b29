/*
 * Copies the target's position but not its rotation, at once when a target is given and then every
 * frame; without a target the object stays put.
 */
#include "game/battle/effects/plane_smoke_control.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace Zarn {

void PlaneSmokeControl::Follow(engine::Transform* target) {
    Target = target;
    if (target != nullptr)
        GetTransform().SetPosition(target->GetPosition());
}

void PlaneSmokeControl::OnFrame() {
    if (Target)
        GetTransform().SetPosition(Target->GetPosition());
}

} // namespace Zarn
