/*
 * Gives the tracer pool its template by way of the loader.
 */
#include "game/battle/flight/weapons/fake_bullet_pool.h"

#include "game/data/assets/loader.h"

namespace Zarn {

FakeBullet* FakeBulletPool::LoadTemplate() {
    return Loader::FakeBulletLoader();
}

} // namespace Zarn
