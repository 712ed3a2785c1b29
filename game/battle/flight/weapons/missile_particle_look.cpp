/*
 * Styles the object's particles once, on creation: smoke when `part` says so, and the exhaust look
 * for anything else.
 */
#include "game/battle/flight/weapons/missile_particle_look.h"

#include "engine/scene/game_object.h"
#include "game/battle/pools/battle_effect_templates.h"

namespace Zarn {

void MissileParticleLook::OnObjectCreated() {
    if (part == MissileParticlePart::Smoke)
        BattleEffectTemplates::StyleMissileSmoke(GetGameObject());
    else
        BattleEffectTemplates::StyleExhaust(GetGameObject());
}

} // namespace Zarn
