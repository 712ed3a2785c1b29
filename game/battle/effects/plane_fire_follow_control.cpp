/*
 * Holds a fire at its target's position and rotation, then stops its particles and returns it to
 * the pool named at the start. Play begins this, OnFrame repeats the copy while the fire is
 * enabled, and End closes it, called from OnFrame when the target is gone or from outside.
 */
#include "game/battle/effects/plane_fire_follow_control.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/battle/pools/pool_manager.h"

namespace Zarn {

void PlaneFireFollowControl::OnObjectCreated() {
    // A list that is already filled is kept as it is.
    if (particleSystems.empty()) {
        for (engine::ParticleSystem* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            particleSystems.emplace_back(system);
    }
}

void PlaneFireFollowControl::Play(std::string pool, engine::Transform& followTarget) {
    poolName = std::move(pool);
    target = followTarget;
    isEnable = true;
    // Takes the target's place before the systems restart, so that no particle is born where the
    // fire last stood.
    Follow();
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystems) {
        if (engine::ParticleSystem* system = ref.Get()) {
            system->Clear();
            system->Play();
        }
    }
}

void PlaneFireFollowControl::Follow() {
    GetTransform().SetPosition(target->GetPosition());
    GetTransform().SetRotation(target->GetRotation());
}

void PlaneFireFollowControl::OnFrame() {
    if (!isEnable)
        return;
    // Must come before Follow, which dereferences the target unchecked.
    if (!target) {
        End();
        return;
    }
    Follow();
}

void PlaneFireFollowControl::End() {
    isEnable = false;
    for (const engine::Ref<engine::ParticleSystem>& ref : particleSystems) {
        if (engine::ParticleSystem* system = ref.Get())
            system->Stop();
    }
    if (PoolManager::Exist())
        PoolManager::Inst()->Unspawn(poolName, GetGameObject(), 0.0f);
}

} // namespace Zarn
