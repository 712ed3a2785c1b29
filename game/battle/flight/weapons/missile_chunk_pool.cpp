#include "game/battle/flight/weapons/missile_chunk_pool.h"

#include "game/startup/loader.h"

namespace Zarn {

MissileChunk* MissileChunkPool::LoadTemplate() {
    return Loader::MissileChunkLoader();
}

} // namespace Zarn
