#pragma once

#include "engine/math/vector.h"
#include "engine/scene/routine.h"

#include <string>

namespace engine {
class Transform;
}

namespace Zarn {

/// The battle's explosion service: one call per kind of explosion, each naming its pool, its
/// sound and whether debris flies. Effects come from the pool manager; without it, or for a pool
/// name it does not have, nothing shows.
class ExplosionManager {
public:
    /// Closer than this (squared, 500 units) a plane's explosion sounds near.
    static constexpr float kNearSqrDistance = 250000.0f;

    static void BigExplosion(engine::Vector3 position, engine::Vector3 originDirection);
    static void BigExplosionPlayer(engine::Vector3 position, engine::Vector3 originDirection);
    static void MissileExplosionShort(engine::Vector3 position);
    static void MissileExplosionShort(engine::Transform& bindTrans);
    static void MissileExplosionLong(engine::Vector3 position);
    static void MissileExplosionLong(engine::Transform& bindTrans);
    static void CannonExplosion(engine::Vector3 position, engine::Quaternion rotation);
    static void MissileToTerrainExplosion(engine::Vector3 position);
    static void CannonToTerrainExplosion(engine::Vector3 position);
    static void CannonToWaterExplosion(engine::Vector3 position);
    static void MissileToWaterExplosion(engine::Vector3 position);
    static void GroundUnitExplosion(engine::Vector3 position);
    /// A plane flying into the ground (or the sea, `intoWater`) at `position`: the earth or water
    /// it throws up and what it leaves there, a burning wreck under a smoke column or a water
    /// column over spreading foam. `player` notes the place for the death camera.
    static void PlaneCrash(engine::Vector3 position, bool intoWater, bool player);
    /// Where the player's plane last crashed, while what it left there is still shown.
    static bool PlayerCrashSite(engine::Vector3& site);
    static void CarrierExplosion(engine::Vector3 position, engine::Quaternion rotation);
    static void DestroyerExplosion(engine::Vector3 position, engine::Quaternion rotation);

    static void MissileExplosion(const std::string& poolName, engine::Vector3 position);
    static void MissileExplosion(const std::string& poolName, engine::Transform& bindTrans);
    /// The effect alone; null-safe on every missing piece.
    static engine::GameObject* ParticleExplosion(const std::string& poolName, engine::Vector3 position,
                                                 engine::Quaternion rotation = engine::Quaternion::Identity(),
                                                 engine::Transform* bindTrans = nullptr);
    /// The sound of the near or far explosion of another plane, by the player's distance.
    static const char* BigExplosionSound(engine::Vector3 position);

private:
    static engine::Routine MakePlaneDebris(engine::Vector3 position, engine::Vector3 originDirection, bool isOnPlayer);
};

} // namespace Zarn
