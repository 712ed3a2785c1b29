/*
 * Turns each kind of battle explosion into a pooled effect, with a sound, a camera shake or flying
 * debris where the kind calls for them. The public calls end in ParticleExplosion, which spawns
 * from the pool manager and starts the effect's control; that control later gives the object back.
 * Debris runs as a routine on the pool manager, since this class is static and has no object of
 * its own. The only state kept between calls is the player's crash effect, written by PlaneCrash
 * and read by PlayerCrashSite.
 */
#include "game/battle/pools/explosion_manager.h"

#include "engine/math/random.h"
#include "engine/render/camera.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/battle/camera/camera_offset_control.h"
#include "game/battle/effects/plane_debris.h"
#include "game/battle/pools/explosion_particles_control.h"
#include "game/battle/pools/pool_manager.h"
#include "game/battle/units/battlefield_units_mgr.h"

namespace Zarn {

namespace {

void PlaySound(const char* clip, engine::Vector3 position) {
    UnitsAudioHelper::PlayClip(clip, position);
}

// The crash the player's plane made, while its effect is out of the pool.
engine::Ref<engine::GameObject>& PlayerCrash() {
    // Built on first use and returned by reference, so PlaneCrash can assign to it and
    // PlayerCrashSite reads the same ref.
    static engine::Ref<engine::GameObject> crash;
    return crash;
}

} // namespace

engine::GameObject* ExplosionManager::ParticleExplosion(const std::string& poolName, engine::Vector3 position,
                                                        engine::Quaternion rotation, engine::Transform* bindTrans) {
    if (!PoolManager::Exist())
        return nullptr;
    engine::GameObject* effect = PoolManager::Inst()->Spawn(poolName, position, rotation);
    if (effect == nullptr)
        return nullptr;
    // The control is told the pool's name because it hands the object back under that name when
    // its time is over. It must play after Spawn, which has made the object active.
    if (auto* control = effect->GetComponent<ExplosionParticlesControl>())
        control->Play(poolName, bindTrans);
    return effect;
}

void ExplosionManager::MissileExplosion(const std::string& poolName, engine::Vector3 position) {
    ParticleExplosion(poolName, position);
    PlaySound("Missile_exp", position);
}

// The effect starts at the transform's present position and follows it for the control's short
// binding time; the sound is given only the starting position.
void ExplosionManager::MissileExplosion(const std::string& poolName, engine::Transform& bindTrans) {
    ParticleExplosion(poolName, bindTrans.GetPosition(), engine::Quaternion::Identity(), &bindTrans);
    PlaySound("Missile_exp", bindTrans.GetPosition());
}

const char* ExplosionManager::BigExplosionSound(engine::Vector3 position) {
    // Without a units manager the distance is measured from the world origin. Squared lengths
    // spare a square root: 300 units away gives 90000, below 250000, so the near sound; 600 gives
    // 360000, the far one. Exactly 500 counts as far.
    const engine::Vector3 player =
        BattlefieldUnitsMgr::Exist() ? BattlefieldUnitsMgr::Inst()->PlayerPosition() : engine::Vector3::Zero();
    return (player - position).SqrMagnitude() < kNearSqrDistance ? "Plane_exp_near" : "Plane_exp_far";
}

void ExplosionManager::BigExplosion(engine::Vector3 position, engine::Vector3 originDirection) {
    ParticleExplosion("BigExplosionPool", position);
    CameraOffsetControl::ShakeForBlast(position);
    PlaySound(BigExplosionSound(position), position);
    if (PoolManager::Exist())
        PoolManager::Inst()->StartRoutine(MakePlaneDebris(position, originDirection, false));
}

// Differs from BigExplosion in its own pool, one fixed sound whatever the distance, no camera
// shake from here, and the player's kind of debris.
void ExplosionManager::BigExplosionPlayer(engine::Vector3 position, engine::Vector3 originDirection) {
    ParticleExplosion("BigExplosionPlayerPool", position);
    PlaySound("PlayerPlane_exp", position);
    if (PoolManager::Exist())
        PoolManager::Inst()->StartRoutine(MakePlaneDebris(position, originDirection, true));
}

void ExplosionManager::MissileExplosionShort(engine::Vector3 position) {
    MissileExplosion("MissileExplosionPoolShortPool", position);
}
void ExplosionManager::MissileExplosionShort(engine::Transform& bindTrans) {
    MissileExplosion("MissileExplosionPoolShortPool", bindTrans);
}
void ExplosionManager::MissileExplosionLong(engine::Vector3 position) {
    MissileExplosion("MissileExplosionLongPool", position);
}
void ExplosionManager::MissileExplosionLong(engine::Transform& bindTrans) {
    MissileExplosion("MissileExplosionLongPool", bindTrans);
}
void ExplosionManager::CannonExplosion(engine::Vector3 position, engine::Quaternion rotation) {
    ParticleExplosion("CannonExplosionPool", position, rotation);
}
void ExplosionManager::MissileToTerrainExplosion(engine::Vector3 position) {
    MissileExplosion("MissileToTerrainExplosionPool", position);
}
void ExplosionManager::CannonToTerrainExplosion(engine::Vector3 position) {
    ParticleExplosion("CannonToTerrainExplosionPool", position);
}
void ExplosionManager::CannonToWaterExplosion(engine::Vector3 position) {
    ParticleExplosion("CannonToWaterExplosionPool", position);
}
void ExplosionManager::MissileToWaterExplosion(engine::Vector3 position) {
    ParticleExplosion("MissileToWaterPool", position);
    PlaySound("MissileWater_exp", position);
}
void ExplosionManager::GroundUnitExplosion(engine::Vector3 position) {
    ParticleExplosion("GroundUnitExplosionPool", position);
    CameraOffsetControl::ShakeForBlast(position);
}
// Two effects overlap at the same place: the missile burst, which also brings the sound, and the
// longer crash effect from its own pool. Only the second is kept for PlayerCrashSite.
void ExplosionManager::PlaneCrash(engine::Vector3 position, bool intoWater, bool player) {
    if (intoWater)
        MissileToWaterExplosion(position);
    else
        MissileToTerrainExplosion(position);
    engine::GameObject* left =
        ParticleExplosion(intoWater ? "PlaneToWaterCrashPool" : "PlaneToTerrainCrashPool", position);
    CameraOffsetControl::ShakeForBlast(position);
    // This may store null when the crash pool gave nothing; PlayerCrashSite then reports no site.
    if (player)
        PlayerCrash() = left;
}

bool ExplosionManager::PlayerCrashSite(engine::Vector3& site) {
    // The ref can outlast the effect's time on show, so an object that is inactive counts as no
    // crash. On false, `site` is left as the caller set it.
    engine::GameObject* crash = PlayerCrash().Get();
    if (crash == nullptr || !crash->IsActiveInHierarchy())
        return false;
    site = crash->GetTransform().GetPosition();
    return true;
}

void ExplosionManager::CarrierExplosion(engine::Vector3 position, engine::Quaternion rotation) {
    ParticleExplosion("CarrierExplosion", position, rotation);
}
void ExplosionManager::DestroyerExplosion(engine::Vector3 position, engine::Quaternion rotation) {
    ParticleExplosion("DestroyerExplosion", position, rotation);
}

// Throws out up to three pieces over several frames. As it runs on after the caller has returned,
// it takes its arguments by value and looks up the camera and the pool manager anew for each
// piece.
engine::Routine ExplosionManager::MakePlaneDebris(engine::Vector3 position, engine::Vector3 originDirection,
                                                  bool isOnPlayer) {
    const std::string pool = isOnPlayer ? "PlayerPlaneDebris" : "PlaneDebris";
    engine::Random& random = engine::Random::Shared();
    for (int i = 0; i < 3; ++i) {
        // The player's pieces come one per frame; another plane's are spaced by random waits of up
        // to 0.1 seconds each, so they do not all appear together.
        if (isOnPlayer)
            co_await engine::NextFrame{};
        else
            co_await engine::WaitForSeconds{random.Range(0.0f, 0.1f)};
        engine::Vector3 p = position;
        engine::Camera* camera = ExplosionParticlesControl::GetCamera();
        if (isOnPlayer && camera != nullptr) {
            engine::Transform& view = camera->GetTransform();
            // The start is shifted in the camera's own x and y, so the pieces spread across the
            // player's view while their depth stays the same. A point at local (0, 0, 50) with an
            // offset of (6, -8) becomes (6, -8, 50).
            engine::Vector3 local = view.InverseTransformPoint(p);
            const engine::Vector2 offset = random.InsideUnitCircle() * 10.0f;
            local.x += offset.x;
            local.y += offset.y;
            p = view.TransformPoint(local);
        }
        // The check is repeated after each wait, since the manager may have gone meanwhile. That
        // ends the routine, while a spawn that gives null skips just the one piece.
        if (!PoolManager::Exist())
            co_return;
        engine::GameObject* debris = PoolManager::Inst()->Spawn(pool, p, engine::Quaternion::Identity());
        if (debris == nullptr)
            continue;
        const float s = isOnPlayer ? 3.0f : 7.0f;
        // The factor sets how tightly pieces keep to the given direction, as the random part has
        // length 1. With 7 a piece strays at most about 8 degrees, with 3 about 19, so the
        // player's debris fans out wider.
        const engine::Vector3 direction = (originDirection.Normalized() * s + random.OnUnitSphere()).Normalized();
        const float speed =
            isOnPlayer ? static_cast<float>(random.Range(50, 75)) : static_cast<float>(random.Range(240, 270));
        // A piece with PlaneDebris is sent flying with the direction and speed; one that has only
        // the effect control plays where it was spawned, bound to nothing.
        if (auto* piece = debris->GetComponent<PlaneDebris>())
            piece->StartMove(pool, direction * speed, isOnPlayer);
        else if (auto* control = debris->GetComponent<ExplosionParticlesControl>())
            control->Play(pool, nullptr);
    }
    co_await engine::NextFrame{};
}

} // namespace Zarn
