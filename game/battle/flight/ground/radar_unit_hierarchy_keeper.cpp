/*
 * Plays the radar's own explosion sound after the shared wreck handling has begun.
 */
#include "game/battle/flight/ground/radar_unit_hierarchy_keeper.h"

#include "game/audio/units_audio_helper.h"

namespace Zarn {

void RadarUnitHierarchyKeeper::Die() {
    DelayDestroyUnitHierarchyKeeper::Die();
    UnitsAudioHelper::PlayClip("RadarUnit_exp", ModelPosition());
}

} // namespace Zarn
