#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <vector>

namespace Zarn {

class BulletMove;

/// The battle's idle bullets, parked far from the fight, copied from the bullet template of the
/// battle bundle ("InstantBullet"). Bullets are the most frequent objects of a battle, so fifteen
/// are made in advance and every shot reuses one; when none is idle a new one is made, without
/// limit. Without the template no bullet is made.
class BulletPool : public ComponentSingletonAC<BulletPool> {
public:
    static constexpr int kPrepared = 15;
    static constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

    /// An idle bullet at the place, active; nothing when the pool or its template cannot be reached.
    static BulletMove* CreatePooled(engine::Vector3 position, engine::Quaternion rotation);
    /// Back to the pool; destroyed when there is no pool.
    static void DestroyPooled(BulletMove& bullet);

    int IdleCount() const { return static_cast<int>(_pool.size()); }

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<BulletMove>> _pool;
    engine::Ref<BulletMove> _template;

    BulletMove* Template();

    BulletMove& Make();
};

} // namespace Zarn
