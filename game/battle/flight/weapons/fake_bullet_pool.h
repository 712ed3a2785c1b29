#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/core/base/component_singleton_ac.h"

#include <vector>

namespace Zarn {

class FakeBullet;

/// The idle tracers, parked far from the fight; copied as needed, none in advance, from the tracer
/// template of the battle bundle ("FakeBullet"), and none at all without it.
class FakeBulletPool : public ComponentSingletonAC<FakeBulletPool> {
public:
    static constexpr engine::Vector3 kParking{0.0f, 0.0f, 5000.0f};

    /// Tracers in flight.
    static int ActiveCount();
    static FakeBullet* CreatePooled(engine::Vector3 position, engine::Quaternion rotation);
    static void DestroyPooled(FakeBullet& bullet);

protected:
    void Construct() override;
    void Release() override;
    void OnFirstFrame() override;

private:
    std::vector<engine::Ref<FakeBullet>> _pool;
    engine::Ref<FakeBullet> _template;

    FakeBullet* Template();
    int _active = 0;
};

} // namespace Zarn
