#pragma once

#include "game/battle/flight/weapons/bullet_move.h"
#include "game/battle/flight/weapons/weapon_pool.h"

namespace Zarn {

/// The battle's idle bullets, copied from the bullet template of the battle bundle
/// ("InstantBullet"). Bullets are the most frequent objects of a battle, so fifteen are made in
/// advance and every shot reuses one.
class BulletPool : public WeaponPool<BulletPool, BulletMove> {
public:
    static constexpr const char* kName = "BulletPool";
    static constexpr int kPrepared = 15;

    static BulletMove* LoadTemplate();
};

} // namespace Zarn
