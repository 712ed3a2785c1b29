#pragma once

#include "game/battle/flight/weapons/fake_bullet.h"
#include "game/battle/flight/weapons/weapon_pool.h"

namespace Zarn {

/// The idle tracers, copied as needed, none in advance, from the tracer template of the battle
/// bundle ("FakeBullet"). `ActiveCount` caps the tracers in flight.
class FakeBulletPool : public WeaponPool<FakeBulletPool, FakeBullet> {
public:
    static constexpr const char* kName = "FakeBulletPool";
    static constexpr int kPrepared = 0;

    static FakeBullet* LoadTemplate();
};

} // namespace Zarn
