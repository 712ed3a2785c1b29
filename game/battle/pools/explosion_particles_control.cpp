/*
 * Runs one pooled effect from Play to End. Play schedules End, restarts the particles and sprite
 * animations and does the first frame's work at once; OnFrame then follows the bound transform for
 * a short while and turns the animations to the camera. End stops the animations and returns the
 * object under the pool name that Play stored.
 */
#include "game/battle/pools/explosion_particles_control.h"

#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "game/battle/camera/camera_manager.h"
#include "game/battle/effects/effect_companions.h"
#include "game/battle/pools/pool_manager.h"

namespace Zarn {

engine::Camera* ExplosionParticlesControl::GetCamera() {
    if (CameraManager::Exist()) {
        if (engine::Camera* camera = CameraManager::Inst()->CurrentCamera())
            return camera;
    }
    // Without a live camera from the camera manager: the perspective camera drawn last, which is
    // the one the player sees. The battle scene's still camera at the origin draws under the
    // plane's chase camera and must not be taken for it.
    engine::Camera* seen = nullptr;
    for (engine::Camera* camera : engine::Camera::AllCameras()) {
        if (camera == nullptr || camera->orthographic || !camera->IsActiveAndEnabled())
            continue;
        // The comparison is strict, so of two cameras with equal depth the one listed first is
        // kept.
        if (seen == nullptr || camera->depth > seen->depth)
            seen = camera;
    }
    return seen;
}

void ExplosionParticlesControl::OnObjectCreated() {
    particleSystems.clear();
    // Passing true takes in inactive children too, so parts that are switched on later are already
    // in the lists.
    for (engine::ParticleSystem* particles : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
        particleSystems.emplace_back(particles);
    spriteAnims.clear();
    for (SpriteAnimationControl* anim : GetGameObject().GetComponentsInChildren<SpriteAnimationControl>(true))
        spriteAnims.emplace_back(anim);
}

void ExplosionParticlesControl::Play(const std::string& pool, engine::Transform* bind) {
    bindTrans = bind;
    poolName = pool;
    // Scheduled by name so that End can cancel it; `lastTime` is the effect's whole life in
    // seconds.
    Invoke("End", lastTime, [this] { End(); });
    for (const engine::Ref<engine::ParticleSystem>& particles : particleSystems) {
        if (!particles || !particles->GetGameObject().IsActiveInHierarchy())
            continue;
        // Clearing removes particles left from the object's previous use. Child systems are in the
        // list themselves, so each is restarted on its own.
        particles->Stop(false, engine::StopBehavior::StopEmittingAndClear);
        particles->Play(false);
    }
    FaceCamera();
    for (const engine::Ref<SpriteAnimationControl>& anim : spriteAnims) {
        if (anim)
            anim->Play();
    }
    // Must be set before OnFrame, which measures the binding time from it. Played at 12.0, the
    // effect follows its transform until 12.1.
    startPlayTime = static_cast<float>(engine::Time::GameTime());
    OnFrame();
}

void ExplosionParticlesControl::OnFrame() {
    if (bindTrans && static_cast<float>(engine::Time::GameTime()) - startPlayTime < kBindSeconds)
        GetTransform().SetPosition(bindTrans->GetPosition());
    FaceCamera();
}

void ExplosionParticlesControl::FaceCamera() {
    const engine::Camera* camera = GetCamera();
    if (camera == nullptr)
        return;
    const engine::Vector3 eye = camera->Position();
    for (const engine::Ref<SpriteAnimationControl>& anim : spriteAnims) {
        if (!anim || !anim->GetGameObject().IsActiveInHierarchy())
            continue;
        engine::Transform& turn = anim->GetTransform();
        const engine::Vector3 towards = eye - turn.GetPosition();
        // With the camera exactly at the animation there is no direction to look along, so the old
        // rotation stays.
        if (towards.SqrMagnitude() > 0.0f)
            turn.SetRotation(engine::Quaternion::LookRotation(towards, turn.Up()));
    }
}

void ExplosionParticlesControl::End() {
    // When End is called early, the pending timer must go too, or it would cut short the object's
    // next use.
    CancelInvoke("End");
    for (const engine::Ref<SpriteAnimationControl>& anim : spriteAnims) {
        if (anim)
            anim->Stop();
    }
    bindTrans.Reset();
    if (PoolManager::Exist())
        PoolManager::Inst()->Unspawn(poolName, GetGameObject(), 0.0f);
    else
        GetGameObject().SetActive(false);
}

} // namespace Zarn
