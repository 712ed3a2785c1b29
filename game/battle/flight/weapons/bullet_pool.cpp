/*
 * Gives the bullet pool its template by way of the loader.
 */
#include "game/battle/flight/weapons/bullet_pool.h"

#include "game/data/assets/loader.h"

namespace Zarn {

BulletMove* BulletPool::LoadTemplate() {
    return Loader::BulletLoader();
}

} // namespace Zarn
