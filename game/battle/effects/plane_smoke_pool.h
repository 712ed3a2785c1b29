#pragma once

#include "engine/math/vector.h"
#include "game/core/base/component_singleton_ac.h"

#include <memory>

namespace Zarn {

template <typename T>
class ObjectPool;
class PlaneSmokeControl;

/// The battle's smoke plumes, made from the template "PlaneSmoke" and reused: a damaged plane
/// takes one and gives it back when it is repaired or gone. Idle plumes wait far out of sight.
class PlaneSmokePool : public ComponentSingletonAC<PlaneSmokePool> {
public:
    /// A plume at that place, active and unparented; none when there is no pool.
    static PlaneSmokeControl* CreatePooled(engine::Vector3 position, engine::Quaternion rotation);
    /// Back to the pool; destroyed when there is none.
    static void DestroyPooled(PlaneSmokeControl& smoke);
    static int ActiveCount();

    PlaneSmokePool();
    ~PlaneSmokePool() override;

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    std::unique_ptr<ObjectPool<PlaneSmokeControl>> _pool;
};

} // namespace Zarn
