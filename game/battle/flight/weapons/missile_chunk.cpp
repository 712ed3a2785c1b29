/*
 * Runs a smoke trail through its two stages. Init fixes it behind a missile and starts the smoke a
 * frame later; DelayDestroy cuts it loose, stops new smoke and lets Drift carry it on until it
 * returns to the pool. Both stop the running routines first, so a late PlayNextFrame can't restart
 * smoke on a trail that is already drifting.
 */
#include "game/battle/flight/weapons/missile_chunk.h"

#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/scene/transform.h"
#include "game/battle/flight/weapons/missile_chunk_pool.h"

namespace Zarn {

void MissileChunk::OnObjectCreated() {
    if (!ParticleSystem)
        ParticleSystem = GetGameObject().GetComponent<engine::ParticleSystem>();
}

void MissileChunk::OnDisabled() {
    if (ParticleSystem)
        ParticleSystem->Clear();
}

void MissileChunk::Init(engine::Transform& parent) {
    StopAllRoutines();
    _drifting = false;
    if (ParticleSystem)
        ParticleSystem->Clear();
    engine::Transform& self = GetTransform();
    self.SetParent(&parent, false);
    self.SetLocalPosition({0.0f, 0.0f, -15.0f});
    self.SetLocalEulerAngles({0.0f, -180.0f, 0.0f});
    StartRoutine(PlayNextFrame());
}

engine::Routine MissileChunk::PlayNextFrame() {
    if (ParticleSystem)
        ParticleSystem->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    co_await engine::NextFrame{};
    // Tested again after the wait, since the particles may have gone or the object been switched
    // off during that frame.
    if (ParticleSystem && GetGameObject().IsActiveInHierarchy())
        ParticleSystem->Play();
}

void MissileChunk::DelayDestroy(float speed) {
    StopAllRoutines();
    // Unhooked here because MissileTrace::Destroy pools the missile right after this call.
    GetTransform().SetParent(nullptr, true);
    _speed = speed;
    if (ParticleSystem)
        ParticleSystem->Stop(true, engine::StopBehavior::StopEmitting);
    StartRoutine(Drift());
}

engine::Routine MissileChunk::Drift() {
    _drifting = true;
    // The youngest smoke still has a full lifetime to live: at 2 seconds and speed 600 the trail
    // drifts about 1200 units. Without particles it's 0, and the trail goes straight to the pool.
    float left = ParticleSystem ? ParticleSystem->main.startLifetime.constant : 0.0f;
    while (left > 0.0f) {
        const float dt = engine::Time::DeltaTime();
        // Turned round on the missile, the trail's back is the way the missile flew.
        GetTransform().Translate(engine::Vector3::Back() * (_speed * dt));
        left -= dt;
        co_await engine::NextFrame{};
    }
    _drifting = false;
    MissileChunkPool::DestroyPooled(*this);
}

} // namespace Zarn
