#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton.h"
#include "game/startup/object_pool.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine {
class GameObject;
}

namespace Zarn {

/// Keeps the battle's effect objects (explosions, splashes, hit flashes and debris) in named
/// pools for the whole run: it loads one template per pool when it is created, hands effects out
/// and takes them back by pool name, at once or after some game time, and gathers every effect
/// still out when a battle is left. Its object lives across scene loads.
class PoolManager : public ComponentSingleton<PoolManager> {
public:
    struct PermanentPool {
        const char* name;
        const char* resource;
        int capacity;
        int preInit;
        bool persistent;
    };
    static const std::array<PermanentPool, 15>& PermanentPools();
    /// The template's resource name of a pool, or "" for a name no pool has.
    static std::string GetResourcePath(const std::string& poolName);

    void Load();
    void LoadTemplateSpecify(const std::string& poolName, const std::string& templatePath);
    void CreateObjectPool(const std::string& poolName, int initialCapacity, int preInitCount, bool persistent);
    /// An active effect of that pool at the place; null when no pool has the name.
    engine::GameObject* Spawn(const std::string& poolName, engine::Vector3 position, engine::Quaternion rotation);
    /// Back to the pool named here: at once for a delay of 0, else after `delay` seconds of game
    /// time, on a later frame.
    void Unspawn(const std::string& poolName, engine::GameObject& obj, float delay);
    int GetActiveCount(const std::string& poolName) const;
    /// Every effect still out goes back, except the ground units' explosions, which return
    /// themselves.
    void UnspawnObjectPoolWhenLeaveBattlefield();

protected:
    void Construct() override;
    void Release() override;

private:
    std::map<std::string, engine::Ref<engine::GameObject>> Templates;
    std::map<std::string, std::shared_ptr<ObjectPool>> Pools;
};

} // namespace Zarn
