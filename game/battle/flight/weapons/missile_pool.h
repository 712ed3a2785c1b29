#pragma once

#include "game/battle/flight/weapons/missile_trace.h"
#include "game/battle/flight/weapons/weapon_pool.h"

namespace Zarn {

/// The battle's idle missiles, copied from the missile template of the battle bundle
/// ("MissileTrace"): eight are made in advance. Each carries every missile model and shows the one
/// it is fired as.
class MissilePool : public WeaponPool<MissilePool, MissileTrace> {
public:
    static constexpr const char* kName = "MissilePool";
    static constexpr int kPrepared = 8;

    static MissileTrace* LoadTemplate();
    /// Finds the missile's flame, and keeps it from steering until a launcher has set it up.
    static void Prepare(MissileTrace& missile);
};

} // namespace Zarn
