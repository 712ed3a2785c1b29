#pragma once

#include "game/battle/flight/weapons/missile_chunk.h"
#include "game/battle/flight/weapons/weapon_pool.h"

namespace Zarn {

/// The battle's idle missile smoke trails, copied from the smoke trail template of the battle
/// bundle ("MissileChunk"); eight are made in advance.
class MissileChunkPool : public WeaponPool<MissileChunkPool, MissileChunk> {
public:
    static constexpr const char* kName = "MissileChunkPool";
    static constexpr int kPrepared = 8;

    static MissileChunk* LoadTemplate();
};

} // namespace Zarn
