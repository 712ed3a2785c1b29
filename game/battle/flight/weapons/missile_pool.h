#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <vector>

namespace engine {
class GameObject;
}

namespace Zarn {

class MissileTrace;

/// The battle's idle missiles, parked far from the fight, copied from the missile template of the
/// battle bundle ("MissileTrace"): eight are made in advance, every launch reuses one, and when
/// none is idle a new one is made. Each carries every missile model and shows the one it is fired
/// as. Without the template no missile is made.
class MissilePool : public ComponentSingletonAC<MissilePool> {
public:
    static constexpr int kPrepared = 8;
    static constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

    /// An idle missile at the place, active; null when the pool cannot be reached.
    static MissileTrace* CreatePooled(engine::Vector3 position, engine::Quaternion rotation);
    static void DestroyPooled(MissileTrace& missile);

    int IdleCount() const { return static_cast<int>(_pool.size()); }

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<MissileTrace>> _pool;
    engine::Ref<MissileTrace> _template;

    MissileTrace* Template();

    MissileTrace& Make();
};

} // namespace Zarn
