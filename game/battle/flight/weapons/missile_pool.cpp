/*
 * Supplies the missile template and readies pooled missiles, which stay disabled until
 * MissileTrace::SetUp enables them.
 */
#include "game/battle/flight/weapons/missile_pool.h"

#include "engine/particles/particle_system.h"
#include "game/data/assets/loader.h"

namespace Zarn {

MissileTrace* MissilePool::LoadTemplate() {
    return Loader::MissileTraceLoader();
}

void MissilePool::Prepare(MissileTrace& missile) {
    // Without a "FireParticle" child the reference stays as it was.
    if (engine::Transform* flame = missile.GetTransform().Find("FireParticle"))
        missile.FireParticle = flame->GetGameObject().GetComponent<engine::ParticleSystem>();
    missile.SetEnabled(false);
}

} // namespace Zarn
