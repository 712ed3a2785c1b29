#include "game/battle/flight/ground/radar_unit_hierarchy_keeper.h"

namespace Zarn {

void RadarUnitHierarchyKeeper::Die() {
    DelayDestroyUnitHierarchyKeeper::Die();
    // PENDING(audio): UnitsAudioHelper.PlayClip("RadarUnit_exp") at ModelPosition()
}

} // namespace Zarn
