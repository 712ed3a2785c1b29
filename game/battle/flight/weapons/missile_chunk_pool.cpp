/*
 * Gives the trail pool its template, fetched through the asset loader.
 */
#include "game/battle/flight/weapons/missile_chunk_pool.h"

#include "game/data/assets/loader.h"

namespace Zarn {

MissileChunk* MissileChunkPool::LoadTemplate() {
    return Loader::MissileChunkLoader();
}

} // namespace Zarn
