/*
 * Builds one template and one pool for each row of a fixed table, then hands effects out and takes
 * them back by pool name. Construct runs Load, which fills the templates first and the pools from
 * them. Spawn and Unspawn then only look names up, and an unknown name is ignored. Delayed returns
 * wait in a routine and come back through Unspawn with a delay of 0.
 */
#include "game/battle/pools/pool_manager.h"

#include "engine/assets/scene_template.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "game/battle/pools/battle_effect_templates.h"
#include "game/core/base/dont_destroy.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"

namespace Zarn {

namespace {

constexpr const char* kEffectBundle = "gameetc.ab";

// Holds a ref and its own copy of the name, since both must last through the wait. If the object
// is gone by then, nothing is returned.
engine::Routine UnspawnLater(PoolManager& manager, std::string poolName, engine::Ref<engine::GameObject> obj,
                             float delay) {
    co_await engine::WaitForSeconds{delay};
    if (engine::GameObject* object = obj.Get())
        manager.Unspawn(poolName, *object, 0.0f);
}

} // namespace

// Each row gives the pool's name, its template's resource name, the capacity, the number made in
// advance and the persistent flag. The two names often differ: callers use the first, bundle
// lookups the second. The array's size is written out here and in the header, so a new row means
// raising both; a size larger than the list would leave rows with null names.
const std::array<PoolManager::PermanentPool, 15>& PoolManager::PermanentPools() {
    static constexpr std::array<PermanentPool, 15> kPools{{
        {"BigExplosionPool", "BigExplosion", 2, 2, true},
        {"BigExplosionPlayerPool", "BigExplosionPlayer", 2, 2, true},
        {"MissileExplosionPoolShortPool", "MissileExplosionShort", 5, 2, true},
        {"MissileExplosionLongPool", "MissileExplosionLong", 5, 2, true},
        {"MissileToTerrainExplosionPool", "MissileToTerrainExplosion", 10, 2, true},
        {"CannonExplosionPool", "CannonExplosion", 10, 3, true},
        {"CannonToTerrainExplosionPool", "CannonToTerrainExplosion", 10, 5, true},
        {"CannonToWaterExplosionPool", "CannonToWaterExplosion", 15, 5, true},
        {"GroundUnitExplosionPool", "GroundUnitExplosion", 10, 5, true},
        {"MissileToWaterPool", "MissileToWaterExplosion", 10, 5, true},
        {"PlaneToTerrainCrashPool", "PlaneToTerrainCrash", 4, 1, true},
        {"PlaneToWaterCrashPool", "PlaneToWaterCrash", 4, 1, true},
        {"PlaneDebris", "PlaneDebris", 6, 6, true},
        {"PlayerPlaneDebris", "PlayerPlaneDebris", 3, 3, true},
        {"LessonExplosionPool", "LessonExplosion", 1, 1, true},
    }};
    return kPools;
}

std::string PoolManager::GetResourcePath(const std::string& poolName) {
    for (const PermanentPool& pool : PermanentPools()) {
        if (poolName == pool.name)
            return pool.resource;
    }
    return {};
}

void PoolManager::Construct() {
    if (!GetGameObject().GetComponent<DontDestroy>())
        GetGameObject().AddComponent<DontDestroy>();
    Load();
}

void PoolManager::Release() {
    // The pools go before the templates they were built from.
    Pools.clear();
    Templates.clear();
}

void PoolManager::Load() {
    // Templates come first, because CreateObjectPool skips a name that has none. A second Load
    // keeps the templates that still exist but replaces the pools.
    for (const PermanentPool& pool : PermanentPools())
        LoadTemplateSpecify(pool.name, GetResourcePath(pool.name));
    Pools.clear();
    for (const PermanentPool& pool : PermanentPools())
        CreateObjectPool(pool.name, pool.capacity, pool.preInit, pool.persistent);
}

void PoolManager::LoadTemplateSpecify(const std::string& poolName, const std::string& templatePath) {
    // A template that is still alive is kept; an entry whose object has gone is loaded again.
    if (Templates.contains(poolName) && Templates[poolName])
        return;
    engine::GameObject* source = nullptr;
    // The bundle must be loaded and hold the asset before the prototype is asked for; if either
    // check fails, `source` stays null and the fallback below takes over.
    if (ABManager::IsAssetbundleLoaded(kEffectBundle) &&
        ABManager::LoadAsset<engine::SceneTemplate>(kEffectBundle, templatePath, false))
        source = Loader::TemplatePrototype(kEffectBundle, templatePath);
    // Without a template of that name in the bundle, the effect is made here.
    if (source == nullptr)
        source = BattleEffectTemplates::Make(templatePath, GetTransform());
    if (source != nullptr)
        Templates[poolName] = source;
}

void PoolManager::CreateObjectPool(const std::string& poolName, int initialCapacity, int preInitCount,
                                   bool persistent) {
    const auto it = Templates.find(poolName);
    if (it == Templates.end() || !it->second)
        return;
    // Assigning replaces a pool that already has this name.
    Pools[poolName] = std::make_shared<ObjectPool>(*it->second, initialCapacity, preInitCount, persistent);
}

engine::GameObject* PoolManager::Spawn(const std::string& poolName, engine::Vector3 position,
                                       engine::Quaternion rotation) {
    const auto it = Pools.find(poolName);
    if (it == Pools.end())
        return nullptr;
    engine::GameObject* object = it->second->Spawn(position, rotation);
    // The object must be active before the caller plays it, as ExplosionParticlesControl::Play
    // skips particle systems that are inactive in the hierarchy.
    if (object != nullptr)
        object->SetActive(true);
    return object;
}

void PoolManager::Unspawn(const std::string& poolName, engine::GameObject& obj, float delay) {
    // Any delay other than exactly 0 goes through the routine, which runs on this manager.
    if (delay != 0.0f) {
        StartRoutine(UnspawnLater(*this, poolName, engine::Ref<engine::GameObject>(obj), delay));
        return;
    }
    const auto it = Pools.find(poolName);
    if (it != Pools.end())
        it->second->Unspawn(obj);
}

int PoolManager::GetActiveCount(const std::string& poolName) const {
    const auto it = Pools.find(poolName);
    // A name without a pool counts as 0, the same as a pool with nothing out.
    return it == Pools.end() ? 0 : it->second->GetActiveCount();
}

void PoolManager::UnspawnObjectPoolWhenLeaveBattlefield() {
    for (const PermanentPool& pool : PermanentPools()) {
        // Wrapped in a string_view to compare the text, not the pointers. The loop follows the
        // fixed table, so pools created under other names are not gathered.
        if (std::string_view(pool.name) == "GroundUnitExplosionPool")
            continue;
        const auto it = Pools.find(pool.name);
        if (it != Pools.end())
            it->second->UnspawnAll();
    }
}

} // namespace Zarn
