/*
 * Passes a trigger contact on to the plane's own crash handling.
 */
#include "game/battle/flight/plane_crash_trigger.h"

#include "engine/scene/game_object.h"
#include "game/battle/flight/fighter_on_contact.h"

namespace Zarn {

void PlaneCrashTrigger::OnTriggerEnter(engine::SceneCollider& other) {
    // The search goes up the parents, so a collider on a child part still finds its plane; other
    // objects are ignored.
    if (FighterOnContact* crash = other.GetGameObject().GetComponentInParent<FighterOnContact>())
        crash->ApplyDamage();
}

} // namespace Zarn
