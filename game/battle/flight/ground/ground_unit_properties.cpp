/*
 * Draws the random waiting times of guns and missile sites. Every call makes a new draw, so a
 * caller that needs a stable value must keep the result.
 */
#include "game/battle/flight/ground/ground_unit_properties.h"

#include "engine/math/random.h"
#include "game/battle/flight/ground/aa_missile_attr_cfg_data.h"

namespace Zarn {

float AAGunProperty::GetCcoolingCycle() const {
    return engine::Random::Shared().Range(MinInterval, MaxInterval);
}

float AAMissileProperty::GetRandomReloadSpd() const {
    return AAMissileAttrCfgData::RandomReload(ReloadSpd);
}

} // namespace Zarn
